#include "game/mobile/CallMonitor.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/MobileViewCorvane.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "platform/events/Clock.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int BEFORE_ALL = 1000;
constexpr int AFTER_ALL = -1000;

/// The methods that screens call by themselves: on a timer, to try again, or to see whether the player's record has
/// changed. When the player asks for one of them, it comes with an overlay.
bool isRefresh(std::string_view method) {
    return method == "Mobile.getShouts" || method == "BlockService.refresh" || method == "BlockService.init" ||
           method == CorvaneApp::LOAD_USER;
}

} // namespace

void CallMonitor::construct() {
    AMFLoader& loader = *_app.amfLoader;
    loader.addEventListener(AMFCallEvent::CALL_SENT, this, &CallMonitor::onSent);
    loader.addEventListener(AMFCallEvent::CALL_FAILED, this, &CallMonitor::onFailed);
    // Last, so that a call which was waiting for this one to end takes the overlay over.
    loader.addEventListener(AMFCallEvent::CALL_ENDED, this, &CallMonitor::onEnded, AFTER_ALL);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &CallMonitor::onReply, BEFORE_ALL);
}

void CallMonitor::onOverlayShown() {
    _overlayIsFresh = true;
    _standByIsUp = false;
}

void CallMonitor::onOverlayHidden() {
    _overlayIsFresh = false;
    _standByIsUp = false;
    for (auto& [id, call] : _calls)
        call.holdsOverlay = false;
    onScreenChanged();
}

void CallMonitor::standBy(std::string message) {
    _standByMessage = std::move(message);
    showStandBy();
}

void CallMonitor::endStandBy() {
    _standByMessage.clear();
    if (_standByIsUp)
        _app.hideLoading();
}

// Not at once: whoever closed a modal or hid the overlay may be about to show the next.
void CallMonitor::onScreenChanged() {
    if (_errorWaits || !_standByMessage.empty())
        Clock::current().after(0, callback(this, &CallMonitor::settle));
}

void CallMonitor::onSent(const AMFCallEvent& event) {
    const std::string& method = event.request->method;
    const bool hasOwnOverlay = std::exchange(_overlayIsFresh, false);
    if (method != CorvaneApp::LOAD_APP && (hasOwnOverlay || !isRefresh(method)))
        _calls[event.request->requestID] = {.holdsOverlay = _app.isLoading()};
}

void CallMonitor::onFailed(const AMFCallEvent& event) {
    if (const auto call = _calls.find(event.request->requestID); call != _calls.end())
        call->second.hasFailed = true;
}

void CallMonitor::onEnded(const AMFCallEvent& event) {
    const auto entry = _calls.extract(event.request->requestID);
    const Call call = entry ? entry.mapped() : Call{};
    if (!_standByIsUp && (call.holdsOverlay ? !overlayIsHeld() : _calls.empty()))
        _app.hideLoading();
    if (call.hasFailed)
        report(event.request->requestID);
}

void CallMonitor::onReply(const AMFLoaderEvent& reply) {
    if (!_failedCalls.erase(reply.requestID))
        return;
    if (_failedCalls.empty())
        _errorWaits = false;
    if (errorIsShown())
        _app.hideView(_app.activeModal());
}

bool CallMonitor::overlayIsHeld() const {
    return std::any_of(_calls.begin(), _calls.end(), [](const auto& entry) { return entry.second.holdsOverlay; });
}

// Calls tend to fail together, and one error speaks for them all.
void CallMonitor::report(const std::string& requestID) {
    if (!_errorWaits && !errorIsShown()) {
        _failedCalls.clear();
        _errorWaits = true;
    }
    _failedCalls.insert(requestID);
    tellPlayer();
}

void CallMonitor::settle() {
    tellPlayer();
    showStandBy();
}

void CallMonitor::tellPlayer() {
    const auto form = std::dynamic_pointer_cast<MobileViewCorvane>(_app.activeModal());
    if (!_errorWaits || (_app.isLoading() && !_standByIsUp) || (_app.activeModal() && !form))
        return;
    _errorWaits = false;
    if (form)
        form->showFlashErrorNoMessage(CONNECTION_ERROR);
    else
        _app.showError(CONNECTION_ERROR);
}

// Not fresh: a call made under it is still the screen's own, and fails as quietly as it would without it.
void CallMonitor::showStandBy() {
    if (_standByMessage.empty() || _app.isLoading() || _app.activeModal())
        return;
    _app.showLoading(_standByMessage);
    _overlayIsFresh = false;
    _standByIsUp = true;
}

bool CallMonitor::errorIsShown() const {
    const auto message = _app.view<ViewModalMessage>();
    return message->active() && message->message() == CONNECTION_ERROR;
}

} // namespace corvane
