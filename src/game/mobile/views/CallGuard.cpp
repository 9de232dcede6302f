/*
 * Keeps at most one awaited call per method and decides which replies are let through. request()
 * sends a call, or answers with the id of the one already awaited. acceptReply() strikes the call
 * off when its reply comes. endCall() has to follow it, as it files a call still awaited as
 * overdue and then sends those that waited.
 */
#include "game/mobile/views/CallGuard.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallKinds.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/panels/CVPanel.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

constexpr std::size_t MAX_OVERDUE_CALLS = 64;

template <class SentCall>
std::optional<SentCall> take(std::deque<SentCall>& calls, const std::string& requestID) {
    const auto found = std::ranges::find(calls, requestID, &SentCall::requestID);
    if (found == calls.end())
        return {};
    auto call = std::move(*found);
    calls.erase(found);
    return call;
}

} // namespace

CallGuard::CallGuard(CorvaneApp& app) : _app(app), _loader(app.amfLoader) {}

bool CallGuard::askerIsShown(const Call& call) const {
    const auto panel = _currentPanel.lock();
    return panel && panel->isShowing(call.asker.lock().get());
}

std::string CallGuard::request(Call call) {
    // A newer request from the shown panel replaces the waiting one, so the last asker wins.
    if (askerIsShown(call))
        _waitingByMethod.erase(call.method);
    std::optional<CallsByItself> byItself;
    if (call.byItself)
        byItself.emplace(_app);
    const auto awaited = std::ranges::find(_callsAwaitingResponse, call.method, &Call::method);
    if (awaited != _callsAwaitingResponse.end())
        return drop(std::move(call), *awaited);
    const auto sent = _loader->callMethodWith(call.method, call.params);
    _callsAwaitingResponse.push_back({std::move(call), sent->requestID});
    return sent->requestID;
}

std::string CallGuard::drop(Call call, const SentCall& awaited) {
    trace("double call! ( " + call.method + " )");
    // A call waits only if the awaited reply would go to another asker. The same asker needs no
    // second fetch, as the first reply serves it.
    if (fetchesList(call.method) && askerIsShown(call) && call.asker.lock() != awaited.asker.lock())
        _waitingByMethod.emplace(awaited.method, std::move(call));
    return awaited.requestID;
}

bool CallGuard::acceptReply(const std::string& requestID) {
    auto call = take(_callsAwaitingResponse, requestID);
    // A late reply is still matched here. An unknown id is accepted, while a list is refused once
    // its asker is off the screen.
    if (!call)
        call = take(_overdue, requestID);
    return !call || !fetchesList(call->method) || askerIsShown(*call);
}

void CallGuard::endCall(const std::string& requestID) {
    if (auto unanswered = take(_callsAwaitingResponse, requestID))
        _overdue.push_back(std::move(*unanswered));
    if (_overdue.size() > MAX_OVERDUE_CALLS)
        _overdue.pop_front();

    // A call whose method is still taken goes back to waiting.
    for (auto& [method, call] : std::exchange(_waitingByMethod, {})) {
        // request() changes _waitingByMethod, which is why the loop runs over its moved-out
        // contents.
        if (askerIsShown(call))
            request(std::move(call));
    }
}

} // namespace corvane
