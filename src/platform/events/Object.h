#pragma once

#include <memory>
#include <utility>

namespace corvane {

/// Owners point down with a `Ref`; whatever points up, sideways or into the future is `Weak`.
template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

/// The base of everything that can own a callback, a listener, a timer or a tween. Made with create().
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// The second half of construction, where virtual calls and references to `this` already work.
    /// An override calls its base's, and may set values before it does.
    virtual void construct() {}

private:
    friend void finishConstruction(Object& object);
};

inline void finishConstruction(Object& object) {
    object.construct();
}

template <class T, class... Args>
Ref<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    finishConstruction(*object);
    return object;
}

/// An owning reference to an object that is already owned. Throws inside a C++ constructor or destructor.
template <class T>
Ref<T> refTo(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

} // namespace corvane
