#pragma once

#include "platform/data/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/TicketTable.h"

namespace corvane {

/// How a call has ended, or the state of the connection.
class RemotingEvent : public Event {
public:
    static constexpr EventType<RemotingEvent> RESULT{"remotingResult"};
    static constexpr EventType<RemotingEvent> FAULT{"remotingFault"};
    static constexpr EventType<RemotingEvent> STATUS{"remotingStatus"};

    static constexpr std::string_view CONNECT_SUCCESS = "Connect.Success";
    /// No answer came, or an HTTP error did. The server may or may not have carried the call out.
    static constexpr std::string_view CALL_FAILED = "Call.Failed";
    /// The answer is no remoting reply.
    static constexpr std::string_view BAD_VERSION = "Call.BadVersion";

    using Event::Event;

    std::string callId;    ///< As given to call(). Only CONNECT_SUCCESS has none.
    Value value;           ///< The result, or the fault record.
    std::string_view code; ///< Of a status report: one of the three above.
};

/// Calls methods on a gateway. Each call ends in exactly one event, later: its result, its fault or a status report.
class RemotingConnection : public EventDispatcher {
public:
    ~RemotingConnection() override;

    /// Reports CONNECT_SUCCESS at once; nothing is sent before the first call.
    /// Calls to a gateway that is neither HTTPS nor on this machine fail.
    void connect(std::string gatewayUrl);
    bool connected() const { return _connected; }
    /// Gives up the calls that are under way; nothing more is heard of them.
    void close();

    /// `headers` go with this call alone, in their order and with must-understand off.
    void call(std::string callId, std::string method, Value::List arguments, Value::Members headers = {});

private:
    struct Pending {
        std::string callId;
        HttpTransport::Ticket ticket = 0;
    };

    void onResponse(const HttpResponse& response, std::uint64_t serial);

    std::string _gatewayUrl;
    bool _connected = false;
    Weak<HttpTransport> _transport;
    TicketTable<Pending> _pending;
};

} // namespace corvane
