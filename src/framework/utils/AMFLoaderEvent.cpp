/*
 * Fills the event's public fields from a reply's envelope, and ties the event to the request it
 * answers.
 */
#include "framework/utils/AMFLoaderEvent.h"

namespace corvane {

AMFLoaderEvent::AMFLoaderEvent(EventType<AMFLoaderEvent> type, const Value& response) : OutcomeEvent(type) {
    setResponse(response);
}

void AMFLoaderEvent::setResponse(const Value& response) {
    _response = response;
    requestID = response["requestID"].toText();
    params = response["params"];
    // The name inside `params` wins; the envelope's own is used when that one is missing or empty.
    methodCalled = (params["method"].truthy() ? params : response)["method"].toText();
    success = response["status"].truthy();
    serverTime = response["curtime"].toText();
    setErrors(response["errors"]);
}

void AMFLoaderEvent::setRequest(Ref<const AMFLoaderRequest> request) {
    _request = std::move(request);
    // Without a request the id read from the response stays.
    if (_request)
        requestID = _request->requestID;
}

} // namespace corvane
