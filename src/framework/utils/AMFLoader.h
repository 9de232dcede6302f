#pragma once

#include "framework/utils/AMFCallEvent.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"

#include <list>
#include <set>

namespace corvane {

class RemotingConnection;
class RemotingEvent;

/// The remote-call client. A call returns at once and never throws; its outcome comes later, as an AMFLoaderEvent to
/// every listener, whoever made the call. See AMFCallEvent for following single calls.
class AMFLoader : public EventDispatcher {
public:
    using Request = Ref<const AMFLoaderRequest>;

    /// With `keepAlive` an idle connection is left open.
    explicit AMFLoader(std::string gatewayURL, double timeoutSeconds = 20, bool keepAlive = false);

    /// `callMethod("Mobile.doCrime", sessionID, crimeID)`: each argument is anything that converts to a Value.
    template <class... Args>
    Request callMethod(std::string_view method, const Args&... args) {
        return callMethodWith(method, Value::List{Value(args)...});
    }
    /// The same with the arguments in a list.
    Request callMethodWith(std::string_view method, Value::List params);

    /// The calls that have been sent and have neither been answered nor failed, oldest first. While the listeners of
    /// a reply run, its call is still among them.
    std::vector<Request> awaitedCalls() const;
    /// The reply whose listeners run now; none outside them.
    const AMFLoaderEvent* replyInHand() const { return _replyInHand; }

    /// Goes with every later call, in place of a header of the same name.
    void addHeader(std::string_view name, Value vars) { _headers.set(name, std::move(vars)); }
    void removeHeader(std::string_view name) { _headers.erase(name); }

    void setURL(std::string gatewayURL);
    bool connected() const;
    /// In milliseconds. A new value holds for later calls.
    double timeout() const { return _callTimeout; }
    void setTimeout(double milliseconds) { _callTimeout = milliseconds; }

    // What the connection and the timers call.
    void onResult(const Value& reply);
    void onFault(const Value& fault);
    void onRequestTimeout(const Request& request);
    void onNetStatusEvent(std::string_view code);

protected:
    void construct() override;

private:
    static constexpr double IDLE_DELAY = 30'000;

    struct PendingCall {
        Request request;
        Timer timer;
        bool awaited = true;
    };

    Request drawRequest(std::string_view method, const Value::List& params);
    void send(const AMFLoaderRequest& request);
    Request pendingRequest(std::string_view requestID) const;
    void onConnectionEvent(const RemotingEvent& event);
    void failCall(const Request& request, EventType<AMFLoaderEvent> type);
    void removePending(const Request& request);
    bool stopAwaiting(const Request& request);
    void announceFailure(const Request& request);
    void closeIfIdle();

    std::string _gatewayURL;
    double _callTimeout;
    const bool _keepAlive;
    Ref<RemotingConnection> _connection;
    const Value _headers = Value::record();
    std::list<PendingCall> _pending;
    std::set<std::size_t> _usedIDs; ///< Their hashes.
    Timer _idleTimer{IDLE_DELAY};
    const AMFLoaderEvent* _replyInHand = nullptr;
};

} // namespace corvane
