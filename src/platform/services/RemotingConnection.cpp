/*
 * Sends each call as an encoded packet through the HTTP transport and turns the response into one
 * RemotingEvent. A call stays in _pending, under a serial, until onResponse() or close() takes it
 * out. The serial goes into both the packet and the callback, which is how a response finds its
 * call and the callId for its event.
 */
#include "platform/services/RemotingConnection.h"

#include "platform/data/DecodeError.h"
#include "platform/data/Remoting.h"
#include "platform/services/Log.h"
#include "platform/services/Platform.h"

namespace corvane {
namespace {

RemotingEvent statusReport(std::string_view code) {
    RemotingEvent report(RemotingEvent::STATUS);
    report.code = code;
    return report;
}

RemotingEvent outcomeOf(const HttpResponse& response) {
    if (!response.succeeded()) {
        // The transport tells once why a connection fails, where every call would tell it again.
        if (!response.connectionFailed)
            trace("A call has failed: " + response.failure());
        return statusReport(RemotingEvent::CALL_FAILED);
    }
    // An HTTP success is not yet a result: the body may hold a fault, or fail to decode.
    try {
        const remoting::Reply reply = remoting::decodeReply(response.body);
        RemotingEvent outcome(reply.isFault ? RemotingEvent::FAULT : RemotingEvent::RESULT);
        outcome.value = reply.body;
        return outcome;
    } catch (const DecodeError& error) {
        trace(std::string("The gateway's answer is no remoting reply: ") + error.what());
        return statusReport(RemotingEvent::BAD_VERSION);
    }
}

} // namespace

RemotingConnection::~RemotingConnection() {
    close();
}

void RemotingConnection::connect(std::string gatewayUrl) {
    _gatewayUrl = std::move(gatewayUrl);
    _connected = true;
    dispatchEvent(statusReport(RemotingEvent::CONNECT_SUCCESS));
}

void RemotingConnection::close() {
    _connected = false;
    // The table is emptied first, so a response can no longer find a call that has been given up.
    const auto abandoned = _pending.takeAll();
    if (const auto transport = _transport.lock())
        for (const auto& [serial, call] : abandoned)
            transport->cancel(call.ticket);
}

void RemotingConnection::call(std::string callId, std::string method, Value::List arguments, Value::Members headers) {
    // Added before sending, since the packet needs the serial, and given its ticket afterwards.
    // This relies on the transport answering later: an answer inside send() would take the entry
    // out before find() looks for it.
    const auto serial = _pending.add({std::move(callId)});
    std::string packet = remoting::encodeRequest(
        {std::move(method), std::move(arguments), std::move(headers), "/" + std::to_string(serial)});

    const auto transport = Platform::current().http;
    _transport = transport;
    const auto ticket = transport->send({HttpRequest::Kind::Call, _gatewayUrl, std::move(packet)},
                                        callback(this, &RemotingConnection::onResponse, serial));
    _pending.find(serial)->ticket = ticket;
}

void RemotingConnection::onResponse(const HttpResponse& response, std::uint64_t serial) {
    // Taken out before the event is raised, so a listener that calls close() does not cancel this
    // finished call.
    if (const auto call = _pending.take(serial)) {
        RemotingEvent outcome = outcomeOf(response);
        outcome.callId = call->callId;
        dispatchEvent(outcome);
    }
}

} // namespace corvane
