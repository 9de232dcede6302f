/*
 * Sends remote calls over one connection and turns their outcomes into events. callMethodWith()
 * draws a request, sends it and lists it in _pending with a one-shot timer; a reply, a fault or
 * the time-out later finds it there by its id. A call is pending until a reply, fault or time-out
 * of its own is handled, but awaited only until its end is announced, which can come earlier.
 * stopAwaiting() clears that flag and tells its old value, which keeps CALL_FAILED and CALL_ENDED
 * from being raised twice.
 */
#include "framework/utils/AMFLoader.h"

#include "platform/services/Log.h"
#include "platform/services/RemotingConnection.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

/// Well below the 90,000 ids that a method has.
constexpr std::size_t REMEMBERED_IDS = 20'000;

std::string_view describeStatus(std::string_view code) {
    if (code == RemotingEvent::CALL_FAILED)
        return "Error connecting to host";
    return code == RemotingEvent::BAD_VERSION ? "Invalid route to AMFPHP" : "";
}

} // namespace

AMFLoader::AMFLoader(std::string gatewayURL, double timeoutSeconds, bool keepAlive)
    : _gatewayURL(std::move(gatewayURL)), _callTimeout(timeoutSeconds * 1000), _keepAlive(keepAlive) {}

// The listeners are added before setURL() connects, so that an event raised by connecting is
// heard.
void AMFLoader::construct() {
    _connection = create<RemotingConnection>();
    for (const auto type : {RemotingEvent::RESULT, RemotingEvent::FAULT, RemotingEvent::STATUS})
        _connection->addEventListener(type, this, &AMFLoader::onConnectionEvent);
    setURL(_gatewayURL);
}

void AMFLoader::setURL(std::string gatewayURL) {
    _gatewayURL = std::move(gatewayURL);
    _connection->connect(_gatewayURL);
}

bool AMFLoader::connected() const {
    return _connection->connected();
}

AMFLoader::Request AMFLoader::callMethodWith(std::string_view method, Value::List params) {
    if (!connected())
        setURL(_gatewayURL);
    const Request request = drawRequest(method, params);
    send(*request);
    _pending.push_back({request, Timer(_callTimeout, 1)});
    // Started only once it is in the list, whose elements stay in place while other calls come and
    // go.
    _pending.back().timer.start(callback(this, &AMFLoader::onRequestTimeout, request));
    if (!_keepAlive)
        _idleTimer.start(callback(this, &AMFLoader::closeIfIdle));
    dispatchEvent(AMFCallEvent(AMFCallEvent::CALL_SENT, request));
    return request;
}

// An id is not used again for a long time, or a late reply could be taken for that of a newer call.
AMFLoader::Request AMFLoader::drawRequest(std::string_view method, const Value::List& params) {
    // The loop below ends with its first successful insert, so the set grows by one per call and
    // cannot skip past this size. After clearing, the pendingRequest() test still rules out the
    // ids of calls under way.
    if (_usedIDs.size() == REMEMBERED_IDS)
        _usedIDs.clear();
    Request request;
    do
        request = std::make_shared<AMFLoaderRequest>(std::string(method), params);
    while (pendingRequest(request->requestID) || !_usedIDs.insert(std::hash<std::string>()(request->requestID)).second);
    return request;
}

void AMFLoader::send(const AMFLoaderRequest& request) {
    // Works on a copy, so that the id of one call does not stay among the headers of the next.
    Value::Members headers = _headers.members();
    headers.insert(headers.begin(), {"request", Value::record({{"id", request.requestID}})});
    _connection->call(request.requestID, request.method, request.params, std::move(headers));
}

AMFLoader::Request AMFLoader::pendingRequest(std::string_view requestID) const {
    const auto found = std::ranges::find_if(_pending, [&](auto& call) { return call.request->requestID == requestID; });
    return found == _pending.end() ? nullptr : found->request;
}

std::vector<AMFLoader::Request> AMFLoader::awaitedCalls() const {
    std::vector<Request> requests;
    for (const PendingCall& call : _pending)
        if (call.awaited)
            requests.push_back(call.request);
    return requests;
}

void AMFLoader::onConnectionEvent(const RemotingEvent& event) {
    // Looked up first, because the handlers below may take the call out of _pending. When they
    // have done so, stopAwaiting() finds nothing and no failure is announced. A result without a
    // request id is dropped by onResult(), yet if the connection named its call, CALL_FAILED and
    // CALL_ENDED follow here; the call stays pending, and its time-out then raises ON_DATA_TIMEOUT
    // alone.
    const Request request = pendingRequest(event.callId);
    if (event.is(RemotingEvent::RESULT))
        onResult(event.value);
    else if (event.is(RemotingEvent::FAULT))
        onFault(event.value);
    else
        onNetStatusEvent(event.code);

    // That was all the connection will get for this call. If it did not name the call, only the time-out is left.
    if (stopAwaiting(request))
        announceFailure(request);
}

void AMFLoader::onResult(const Value& reply) {
    AMFLoaderEvent event(AMFLoaderEvent::ON_DATA_LOADED, reply);
    if (event.requestID.empty()) {
        // Not its content, which may hold a session id.
        trace("AMFLoader: dropped a reply without a request id");
        return;
    }
    // Null for a late reply. The event still goes out, with the id that the reply gave.
    const Request request = pendingRequest(event.requestID);
    event.setRequest(request);
    // A listener may bring about another reply before it returns, so the outer one is put back
    // afterwards.
    const AMFLoaderEvent* const outer = std::exchange(_replyInHand, &event);
    dispatchEvent(event);
    _replyInHand = outer;
    // Must come before removePending(), as it looks for the flag in the list.
    const bool wasAwaited = stopAwaiting(request);
    removePending(request);
    if (wasAwaited)
        dispatchEvent(AMFCallEvent(AMFCallEvent::CALL_ENDED, request));
}

void AMFLoader::onFault(const Value& fault) {
    if (const Request request = pendingRequest(fault["requestID"].toText()))
        failCall(request, AMFLoaderEvent::ON_DATA_ERROR);
    else
        dispatchEvent(AMFLoaderEvent(AMFLoaderEvent::ON_FAULT, Value::record({{"params", fault}})));
}

void AMFLoader::onRequestTimeout(const Request& request) {
    // False once the call has been answered or has failed, so a timer that fires late does
    // nothing.
    if (pendingRequest(request->requestID) == request)
        failCall(request, AMFLoaderEvent::ON_DATA_TIMEOUT);
}

void AMFLoader::onNetStatusEvent(std::string_view code) {
    if (code == RemotingEvent::CONNECT_SUCCESS)
        return;
    AMFLoaderEvent event(AMFLoaderEvent::ON_DATA_ERROR);
    event.error_code = code;
    event.errorString = describeStatus(code);
    dispatchEvent(event);
}

void AMFLoader::failCall(const Request& request, EventType<AMFLoaderEvent> type) {
    AMFLoaderEvent event(type);
    // There is no response to take the name from.
    event.methodCalled = request->method;
    event.setRequest(request);
    dispatchEvent(event);
    const bool wasAwaited = stopAwaiting(request);
    removePending(request);
    if (wasAwaited)
        announceFailure(request);
}

void AMFLoader::removePending(const Request& request) {
    _pending.remove_if([&](const PendingCall& call) { return call.request == request; });
}

/// Tells whether the call was still awaited, so that its end is announced once.
bool AMFLoader::stopAwaiting(const Request& request) {
    const auto found = std::ranges::find(_pending, request, &PendingCall::request);
    return found != _pending.end() && std::exchange(found->awaited, false);
}

void AMFLoader::announceFailure(const Request& request) {
    dispatchEvent(AMFCallEvent(AMFCallEvent::CALL_FAILED, request));
    dispatchEvent(AMFCallEvent(AMFCallEvent::CALL_ENDED, request));
}

void AMFLoader::closeIfIdle() {
    // A call that is pending but no longer awaited also holds the connection open. The timer is
    // then left unstopped; after a close, callMethodWith() connects again if connected() is false.
    if (!_pending.empty())
        return;
    _connection->close();
    _idleTimer.stop();
}

} // namespace corvane
