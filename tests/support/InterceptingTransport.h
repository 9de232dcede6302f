#pragma once

#include "platform/events/Clock.h"
#include "platform/services/TicketTable.h"
#include "support/RecordedCall.h"

namespace corvane {

/// Lies between the client and a real transport. It records the calls, and tampers with the next call of a method.
class InterceptingTransport : public HttpTransport {
public:
    struct Rule {
        /// Whether the server gets the call. If not, the answer is a failed connection.
        bool reachesServer = true;
        /// For how many seconds of the clock the answer is held back.
        double delay = 0;
        std::function<void(const RecordedCall&, HttpResponse&)> change;
    };

    /// Gets the server's envelope.
    using Edit = std::function<void(const Value&)>;

    explicit InterceptingTransport(Ref<HttpTransport> inner) : _inner(std::move(inner)) {}

    /// Rules for the same method wait their turn.
    void onNext(const std::string& method, Rule rule) { _rules[method].push_back(std::move(rule)); }

    void dropNext(const std::string& method) { onNext(method, {.reachesServer = false}); }
    /// More than the client's time-out makes it time out, and then hear the late reply.
    void delayNext(const std::string& method, double seconds) { onNext(method, {.delay = seconds}); }
    void rewriteNext(const std::string& method, Edit edit) { onNext(method, rewriting(std::move(edit))); }
    void refuseNext(const std::string& method, const std::string& error) { onNext(method, refusing(error)); }
    void faultNext(const std::string& method, bool namesItsCall = true) { onNext(method, faulting(namesItsCall)); }

    static Rule rewriting(Edit edit) {
        return {.change = [edit](const RecordedCall& call, HttpResponse& response) {
            if (!response.succeeded())
                return;
            const Value envelope = remoting::decodeReply(response.body).body;
            edit(envelope);
            response = call.responseWith(envelope);
        }};
    }

    /// The server does carry the call out.
    static Rule refusing(const std::string& error) {
        return rewriting([error](const Value& envelope) {
            envelope.set("status", false);
            envelope.set("errors", Value::list({error}));
            envelope.set("params", Value::record());
        });
    }

    /// The server carries the call out, and the connection drops before its reply is read, `seconds` later.
    static Rule losing(double seconds = 0) {
        return {.delay = seconds, .change = [](const RecordedCall&, HttpResponse& response) {
                    response = {.error = "Connection closed"};
                }};
    }

    static Rule faulting(bool namesItsCall) {
        return {.reachesServer = false, .change = [=](const RecordedCall& call, HttpResponse& response) {
                    const Value id = namesItsCall ? call.requestId() : Value();
                    response = call.responseWith(Value::record({{"requestID", id}}), true);
                }};
    }

    Ticket send(HttpRequest request, Handler onDone) override {
        const Ticket ticket = _exchanges.add({std::move(onDone)});
        Exchange& exchange = *_exchanges.find(ticket);
        if (request.kind == HttpRequest::Kind::Call)
            exchange.call = &calls.emplace_back(request, ticket);
        exchange.rule = takeRule(request, exchange.call);
        if (exchange.rule.reachesServer && !offline)
            exchange.inner = _inner->send(std::move(request), callback(this, &InterceptingTransport::hold, ticket));
        else
            hold({.error = "Connection refused"}, ticket);
        return ticket;
    }

    void cancel(Ticket ticket) override {
        if (const auto exchange = _exchanges.take(ticket))
            _inner->cancel(exchange->inner);
    }

    CallLog calls;
    /// While it is set every call, picture and probe fails.
    bool offline = false;
    /// Rules on whatever has no rule waiting, pictures and probes too. Only a call's answer can be changed.
    std::function<Rule(const HttpRequest&)> otherwise;

private:
    struct Exchange {
        Handler onDone;
        const RecordedCall* call = nullptr;
        Rule rule;
        Ticket inner = 0;
    };

    Rule takeRule(const HttpRequest& request, const RecordedCall* call) {
        auto& waiting = _rules[call ? call->method : ""];
        if (waiting.empty())
            return otherwise ? otherwise(request) : Rule{};
        Rule rule = std::move(waiting.front());
        waiting.pop_front();
        return rule;
    }

    void hold(HttpResponse response, Ticket ticket) {
        if (const Exchange* exchange = _exchanges.find(ticket)) {
            if (exchange->rule.change)
                exchange->rule.change(*exchange->call, response);
            Clock::current().after(exchange->rule.delay * 1000,
                                   callback(this, &InterceptingTransport::deliver, ticket, response));
        }
    }

    void deliver(Ticket ticket, const HttpResponse& response) {
        if (const auto exchange = _exchanges.take(ticket))
            exchange->onDone(response);
    }

    Ref<HttpTransport> _inner;
    std::map<std::string, std::deque<Rule>> _rules;
    TicketTable<Exchange> _exchanges;
};

} // namespace corvane
