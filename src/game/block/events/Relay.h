#pragma once

#include "platform/events/EventDispatcher.h"

namespace corvane {

/// Has `owner` raise the events of these types again whenever `source` raises them.
template <class... EventClass>
void relay(EventDispatcher& source, EventDispatcher* owner, EventType<EventClass>... types) {
    const auto listen = [&]<class Relayed>(EventType<Relayed> type) {
        const auto raise = [](EventDispatcher& self, const Relayed& event) { self.dispatchEvent(Relayed(event)); };
        source.addEventListener(type, callback(owner, raise));
    };
    (listen(types), ...);
}

} // namespace corvane
