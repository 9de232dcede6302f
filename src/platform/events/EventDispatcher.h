#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <array>
#include <cstring>
#include <vector>

namespace corvane {

/// Calls listeners at once, by priority (highest first) and then in the order they were added.
///
/// A listener lapses with its owner. One that is added during a dispatch does not hear that event, and one that is
/// removed during it is not called. A handler takes the type's event class, one of its bases, or nothing. Where two
/// classes share a text, a handler that takes nothing hears both, and one that takes an event only its own class.
class EventDispatcher : public Object {
public:
    /// Adding the same method of the same owner again changes nothing.
    template <class EventClass, class Owner, class Method>
    void addEventListener(EventType<EventClass> type, Owner* owner, Method method, int priority = 0) {
        add(type.text, asHandler<EventClass>(callback(owner, method)), identify(method), priority);
    }

    /// For a handler with bound parameters. It is never taken for a repeat, and removeEventListeners() removes it.
    template <class EventClass, class... Bound>
    void addEventListener(EventType<EventClass> type, BoundCall<Bound...> bound, int priority = 0) {
        add(type.text, asHandler<EventClass>(std::move(bound)), {}, priority);
    }

    template <class EventClass, class Method>
    void removeEventListener(EventType<EventClass> type, const Object* owner, Method method) {
        remove(type.text, owner, identify(method));
    }

    /// Removes everything that `owner` listens to here.
    void removeEventListeners(const Object* owner);

    /// The listeners may drop the last reference to this object: afterwards, touch it only if you hold one.
    /// A method that runs as a listener or callback is safe, since those keep their owner alive.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEvent(EventType<> type) { dispatchEvent(Event(type)); }

private:
    using Handler = CallbackOf<Event&>;
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    struct Listener;

    template <class Method>
    static MethodId identify(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    template <class EventClass, class Owner, class Function, class... Params>
    static Handler asHandler(BoundCall<Owner, Function, Params...> bound) {
        using Bound = decltype(bound);
        static_assert(Bound::template TAKES<> || Bound::template TAKES<EventClass&>, // NOLINT(misc-redundant-*)
                      "the handler must take this type's event class, or no event");
        auto call = [function = std::move(bound.function)](Owner& owner, Event& event, const Params&... params) {
            if constexpr (Bound::template TAKES<>)
                std::invoke(function, owner, params...);
            else if (auto* typed = dynamic_cast<EventClass*>(&event))
                std::invoke(function, owner, *typed, params...);
        };
        return BoundCall<Owner, decltype(call), Params...>{bound.owner, std::move(call), std::move(bound.params)};
    }

    void add(std::string_view type, Handler handler, const MethodId& method, int priority);
    void remove(std::string_view type, const Object* owner, const MethodId& method);
    void dropLapsed();

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace corvane
