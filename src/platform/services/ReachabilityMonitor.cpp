/*
 * Sends a probe and runs one timer with two uses: while the probe is out it is the time limit, and
 * after a report it is the pause before the next probe. An answer or the timeout leads to
 * report(), which sets that pause and raises STATUS if the result is new. This goes on until
 * stop().
 */
#include "platform/services/ReachabilityMonitor.h"

#include "platform/data/Number.h"
#include "platform/services/Platform.h"

namespace corvane {
namespace {

// In milliseconds, like the pauses: onSilence() writes this one as 10 s.
constexpr double PROBE_TIMEOUT = 10'000;
constexpr double PAUSE_WHILE_DOWN = 2'000;
constexpr double PAUSE_WHILE_UP = 60'000;

} // namespace

ReachabilityMonitor::~ReachabilityMonitor() {
    cancelProbe();
}

void ReachabilityMonitor::start() {
    stop();
    // An empty result equals neither true nor false, so the first report after a start() raises
    // STATUS whichever way it goes.
    _available.reset();
    probe();
}

void ReachabilityMonitor::stop() {
    cancelProbe();
    _timer.stop();
}

void ReachabilityMonitor::probe() {
    const auto transport = Platform::current().http;
    _transport = transport;
    _ticket = transport->send({HttpRequest::Kind::Probe, _url}, callback(this, &ReachabilityMonitor::onResponse));
    wait(PROBE_TIMEOUT, callback(this, &ReachabilityMonitor::onSilence));
}

void ReachabilityMonitor::onResponse(const HttpResponse& response) {
    report(response.answered());
}

// The transport would wait far longer, so only here is it known that the probe has timed out.
void ReachabilityMonitor::onSilence() {
    // Otherwise a late answer could still reach onResponse() and contradict the timeout.
    cancelProbe();
    const std::string limit = "no answer within " + numberToText(PROBE_TIMEOUT / 1000) + " s";
    Platform::current().connectionDiagnostics.failed(_url, {std::string(ConnectionDiagnostics::TIMED_OUT), limit});
    report(false);
}

void ReachabilityMonitor::report(bool available) {
    // Before the listeners run, since one of them may stop the monitor.
    wait(available ? PAUSE_WHILE_UP : PAUSE_WHILE_DOWN, callback(this, &ReachabilityMonitor::probe));
    if (std::exchange(_available, available) != available)
        dispatchEvent(STATUS);
}

void ReachabilityMonitor::cancelProbe() {
    if (const auto transport = _transport.lock())
        transport->cancel(_ticket);
}

void ReachabilityMonitor::wait(double delay, Callback next) {
    _timer.setDelay(delay);
    _timer.start(std::move(next));
}

} // namespace corvane
