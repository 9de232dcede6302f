#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace corvane {

class CallEndedEvent : public Event {
public:
    using Event::Event;

    std::string requestID;
};

/// Follows every remote call to its end, so that no screen has to: the loading overlay goes with the call that it was
/// raised for, and the player is told of a call that failed.
class CallMonitor : public EventDispatcher {
public:
    /// Raised once for every call, however it ended: after all listeners have had its reply (also one that ended the
    /// session), or at once on a fault with or without an id, a failed connection or a time-out. A call made by a
    /// listener of this event keeps the overlay up.
    static constexpr EventType<CallEndedEvent> CALL_ENDED{"call_ended"};
};

} // namespace corvane
