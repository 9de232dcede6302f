#pragma once

#include "platform/events/Clock.h"
#include "platform/services/TicketTable.h"
#include "support/RecordedCall.h"

#include <cmath>

namespace corvane {

/// A transport whose calls the test ends by hand, in any order, or never:
///
///     gateway->answer(gateway->calls.last("Mobile.getCrimes"), Value::record({{"crimes", crimes}}));
///
/// The client hears of it inside that call. Probes are answered from the clock.
class ScriptedGateway : public HttpTransport {
public:
    Ticket send(HttpRequest request, Handler onDone) override {
        const Ticket ticket = _waiting.add(std::move(onDone));
        if (request.kind == HttpRequest::Kind::Call)
            calls.emplace_back(request, ticket);
        else
            Clock::current().after(0, callback(this, &ScriptedGateway::answerProbe, ticket));
        return ticket;
    }

    void cancel(Ticket ticket) override { _waiting.take(ticket); }

    /// Neither ended nor cancelled.
    bool isWaiting(const RecordedCall& call) { return _waiting.find(call.ticket) != nullptr; }

    /// The envelope of a success, named as the server names it. Change it and pass it to reply() for an odd one.
    static Value envelope(const RecordedCall& call, Value params = Value::record()) {
        const bool fullName = call.method.starts_with("BlockService.");
        return Value::record({{"requestID", call.requestId()},
                              {"status", true},
                              {"curtime", std::floor(Clock::current().date() / 1000)},
                              {"method", fullName ? call.method : call.method.substr(call.method.find('.') + 1)},
                              {"params", std::move(params)},
                              {"errors", Value::list()}});
    }

    void answer(const RecordedCall& call, Value params = Value::record()) {
        reply(call, envelope(call, std::move(params)));
    }

    void refuse(const RecordedCall& call, std::string_view error) {
        const Value refusal = envelope(call);
        refusal.set("status", false);
        refusal["errors"].push(error);
        reply(call, refusal);
    }

    void reply(const RecordedCall& call, const Value& body) { respond(call.ticket, call.responseWith(body)); }
    void fault(const RecordedCall& call, const Value& record) { respond(call.ticket, call.responseWith(record, true)); }
    void dropConnection(const RecordedCall& call) { respond(call.ticket, {.error = "Connection closed"}); }
    void answerWithGarbage(const RecordedCall& call) { respond(call.ticket, {.status = 200, .body = "<html>"}); }

    void respond(Ticket ticket, const HttpResponse& response) {
        if (const auto handler = _waiting.take(ticket))
            (*handler)(response);
    }

    CallLog calls;
    /// What probes find.
    bool reachable = true;

private:
    void answerProbe(Ticket ticket) {
        respond(ticket, reachable ? HttpResponse{.status = 200} : HttpResponse{.error = "Connection refused"});
    }

    TicketTable<Handler> _waiting;
};

} // namespace corvane
