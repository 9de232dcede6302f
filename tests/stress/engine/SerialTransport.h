#pragma once

#include "platform/services/HttpTransport.h"
#include "platform/services/TicketTable.h"

#include <deque>

namespace corvane::stress {

/// Sends one call at a time, so that the server gets them in the same order in every run.
/// A request that is cancelled still goes out, as it would have.
class SerialTransport : public HttpTransport {
public:
    explicit SerialTransport(Ref<HttpTransport> inner) : _inner(std::move(inner)) {}

    Ticket send(HttpRequest request, Handler onDone) override {
        const Ticket ticket = _handlers.add(std::move(onDone));
        if (request.kind != HttpRequest::Kind::Call)
            _inner->send(std::move(request), callback(this, &SerialTransport::answer, ticket));
        else if (_calls.emplace_back(std::move(request), ticket); _calls.size() == 1)
            sendFirstCall();
        return ticket;
    }

    void cancel(Ticket ticket) override { _handlers.take(ticket); }

private:
    void sendFirstCall() { _inner->send(_calls.front().first, callback(this, &SerialTransport::onCallDone)); }

    void onCallDone(const HttpResponse& response) {
        answer(response, _calls.front().second);
        _calls.pop_front();
        if (!_calls.empty())
            sendFirstCall();
    }

    void answer(const HttpResponse& response, Ticket ticket) {
        if (const auto onDone = _handlers.take(ticket))
            (*onDone)(response);
    }

    Ref<HttpTransport> _inner;
    TicketTable<Handler> _handlers;
    std::deque<std::pair<HttpRequest, Ticket>> _calls;
};

} // namespace corvane::stress
