#pragma once

#include "platform/events/Object.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace corvane {

/// What callback() returns. It converts to any `CallbackOf` whose arguments the function takes.
template <class Owner, class Function, class... Params>
struct BoundCall {
    template <class... Args>
    static constexpr bool TAKES = std::is_invocable_v<const Function&, Owner&, Args..., const Params&...>;

    Weak<Object> owner;
    Function function;
    std::tuple<Params...> params;
};

/// A function with its parameters, held on behalf of an owner. Calling it does nothing once the owner is gone.
template <class... Args>
class CallbackOf {
public:
    CallbackOf() = default;

    template <class Owner, class Function, class... Params>
    CallbackOf(BoundCall<Owner, Function, Params...> bound) requires(decltype(bound)::template TAKES<Args...>)
        : _owner(std::move(bound.owner)),
          _call([function = std::move(bound.function), params = std::move(bound.params)](Object& owner, Args... args) {
              const auto call = [&](const Params&... unpacked) {
                  std::invoke(function, static_cast<Owner&>(owner), std::forward<Args>(args)..., unpacked...);
              };
              std::apply(call, params);
          }) {}

    /// Set, and its owner still lives.
    explicit operator bool() const { return !_owner.expired(); }

    void operator()(Args... args) const {
        if (const auto owner = _owner.lock()) {
            // A copy: the call may reassign or destroy this callback.
            const auto call = _call;
            call(*owner, std::forward<Args>(args)...);
        }
    }

    const Weak<Object>& owner() const { return _owner; }

private:
    Weak<Object> _owner;
    std::function<void(Object&, Args...)> _call;
};

using Callback = CallbackOf<>;

/// Binds a member function, or a lambda that takes the owner first, to copies of its parameters:
///
///     callback(this, &CVPanel::gotoPage, 3)
///     callback(this, [](CVPanel& panel) { panel.gotoPage(3); })
///
/// Arguments given at the call come before the bound parameters.
template <class Owner, class Function, class... Params>
BoundCall<Owner, Function, Params...> callback(Owner* owner, Function function, Params... params) {
    return {owner->shared_from_this(), std::move(function), {std::move(params)...}};
}

template <class Owner, class Function, class... Params>
BoundCall<Owner, Function, Params...> callback(const Ref<Owner>& owner, Function function, Params... params) {
    return callback(owner.get(), std::move(function), std::move(params)...);
}

} // namespace corvane
