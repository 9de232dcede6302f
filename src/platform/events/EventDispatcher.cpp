/*
 * Holds one object's listeners sorted by falling priority and calls those whose type equals the
 * event's. A listener counts as lapsed when its handler is empty or its owner is gone, and adding
 * or removing listeners sweeps such entries out. Dispatch works from its own list of shared
 * pointers, so handlers may change the listeners meanwhile.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace corvane {

struct EventDispatcher::Listener {
    std::string_view type;
    Handler handler;
    // Compared by address only, never followed.
    const Object* owner;
    MethodId method;
    int priority;

    bool matches(std::string_view otherType, const Object* otherOwner, const MethodId& otherMethod) const {
        return owner == otherOwner && method == otherMethod && type == otherType;
    }
};

void EventDispatcher::add(std::string_view type, Handler handler, const MethodId& method, int priority) {
    // First, because a new object may live at the address of an owner that is gone.
    dropLapsed();
    const Object* owner = handler.owner().lock().get();
    const auto isRepeat = [&](const auto& listener) { return listener->matches(type, owner, method); };
    // An all-zero id marks a handler with bound parameters, which skips the search for a repeat.
    if (method != MethodId{} && std::any_of(_listeners.begin(), _listeners.end(), isRepeat))
        return;

    // With priorities 5, 0, 0 in the list, a new 3 goes after the 5 and a new 0 goes last.
    const auto goesBefore = [priority](const auto& listener) { return listener->priority >= priority; };
    _listeners.insert(std::partition_point(_listeners.begin(), _listeners.end(), goesBefore),
                      std::make_shared<Listener>(Listener{type, std::move(handler), owner, method, priority}));
}

// Removal empties the handler, so that a dispatch under way, which has its own list, passes over it too.
void EventDispatcher::remove(std::string_view type, const Object* owner, const MethodId& method) {
    for (const auto& listener : _listeners)
        if (listener->matches(type, owner, method))
            listener->handler = {};
    dropLapsed();
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    for (const auto& listener : _listeners)
        if (listener->owner == owner)
            listener->handler = {};
    dropLapsed();
}

void EventDispatcher::dropLapsed() {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->handler; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Set by the first dispatcher only, so an event passed on to others keeps its origin.
    if (!event._target)
        event._target = this;
    if (_listeners.empty())
        return;

    // A handler may drop the last outside reference, while the loop still needs this object.
    const auto keepAlive = shared_from_this();
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : _listeners)
        if (listener->type == event.type())
            snapshot.push_back(listener);

    for (const auto& listener : snapshot) {
        if (event._silenced)
            return;
        event._currentTarget = this;
        listener->handler(event);
    }
}

} // namespace corvane
