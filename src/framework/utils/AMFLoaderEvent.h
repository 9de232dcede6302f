#pragma once

#include "framework/utils/AMFLoaderRequest.h"
#include "framework/utils/OutcomeEvent.h"
#include "platform/events/Object.h"

namespace corvane {

/// The outcome of a remote call, filled from the reply's envelope.
class AMFLoaderEvent : public OutcomeEvent {
public:
    /// A reply, also one that reports an error of the game or comes after its time-out.
    static constexpr EventType<AMFLoaderEvent> ON_DATA_LOADED{"onDataLoaded"};
    /// A fault that names a pending call, or a failure of the connection, which names none.
    static constexpr EventType<AMFLoaderEvent> ON_DATA_ERROR{"onDataError"};
    static constexpr EventType<AMFLoaderEvent> ON_DATA_TIMEOUT{"onDataTimeout"};
    /// A fault that names no pending call. `params` is the fault's record.
    static constexpr EventType<AMFLoaderEvent> ON_FAULT{"onFault"};

    explicit AMFLoaderEvent(EventType<AMFLoaderEvent> type, const Value& response = {});

    const Value& response() const { return _response; }
    void setResponse(const Value& response);
    /// None when the call is no longer pending, as for a late reply.
    const Ref<const AMFLoaderRequest>& request() const { return _request; }
    void setRequest(Ref<const AMFLoaderRequest> request);

    std::string requestID;
    /// In a reply the server's name for it ("getCrimes"); in a fault or time-out the name as called
    /// ("Mobile.getCrimes").
    std::string methodCalled;
    Value params;
    bool success = false;
    /// The server's clock in Unix seconds; empty when the reply has none, which textToNumber() reads as 0.
    std::string serverTime;
    /// The code of a failure of the connection.
    std::string error_code;

private:
    Value _response;
    Ref<const AMFLoaderRequest> _request;
};

} // namespace corvane
