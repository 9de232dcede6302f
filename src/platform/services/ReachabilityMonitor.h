#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "platform/services/HttpTransport.h"

#include <optional>

namespace corvane {

/// Keeps asking whether a web address answers.
class ReachabilityMonitor : public EventDispatcher {
public:
    /// Raised after the first probe, and then whenever available() changes.
    static constexpr EventType<> STATUS{"reachabilityStatus"};

    explicit ReachabilityMonitor(std::string url) : _url(std::move(url)) {}
    ~ReachabilityMonitor() override;

    void start();
    void stop();
    bool available() const { return _available.value_or(false); }

private:
    void probe();
    void onResponse(const HttpResponse& response);
    void onSilence();
    void report(bool available);
    void cancelProbe();
    void wait(double delay, Callback next);

    std::string _url;
    std::optional<bool> _available;
    Weak<HttpTransport> _transport;
    HttpTransport::Ticket _ticket = 0;
    Timer _timer{0, 1};
};

} // namespace corvane
