#pragma once

#include "framework/utils/AMFLoaderRequest.h"
#include "platform/events/Event.h"
#include "platform/events/Object.h"

namespace corvane {

/// The course of one remote call, for whoever keeps a player waiting on it. Unlike an AMFLoaderEvent it always names
/// the call, whatever the server or the network did. Each type is raised at most once for a call.
class AMFCallEvent : public Event {
public:
    /// Raised inside callMethod().
    static constexpr EventType<AMFCallEvent> CALL_SENT{"callSent"};
    /// No reply can be expected: a fault with or without an id, a failed connection, an answer that is no reply to the
    /// call, or the time-out. It follows the AMFLoaderEvent of that cause.
    static constexpr EventType<AMFCallEvent> CALL_FAILED{"callFailed"};
    /// Follows the call's ON_DATA_LOADED or its CALL_FAILED, whichever came first, when all their listeners have run.
    static constexpr EventType<AMFCallEvent> CALL_ENDED{"callEnded"};

    AMFCallEvent(EventType<AMFCallEvent> type, Ref<const AMFLoaderRequest> request)
        : Event(type), request(std::move(request)) {}

    Ref<const AMFLoaderRequest> request;
};

} // namespace corvane
