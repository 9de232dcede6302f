#include "game/mobile/CallMonitor.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/LoadingOverlay.h"
#include "game/mobile/ReplyOutcome.h"
#include "game/mobile/views/MobileViewCorvane.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "platform/events/Clock.h"

namespace corvane {
namespace {

constexpr int BEFORE_ALL = 1000;
constexpr int AFTER_ALL = -BEFORE_ALL;
/// After the overlay has let go of the call, which the player is then no longer kept from.
constexpr int AFTER_THE_OVERLAY = LoadingOverlay::LETS_GO_OF_CALLS - 1;

} // namespace

void CallMonitor::construct() {
    AMFLoader& loader = *_app.amfLoader;
    loader.addEventListener(AMFCallEvent::CALL_SENT, this, &CallMonitor::onSent);
    loader.addEventListener(AMFCallEvent::CALL_FAILED, this, &CallMonitor::onFailed);
    loader.addEventListener(AMFCallEvent::CALL_ENDED, this, &CallMonitor::onEnded, AFTER_THE_OVERLAY);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &CallMonitor::onReply, BEFORE_ALL);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &CallMonitor::onReplyHeard, AFTER_ALL);
    _app.loadingOverlay().addEventListener(LoadingOverlay::HIDDEN, this, &CallMonitor::onScreenChanged);
}

// Not at once: whoever closed a modal or hid the overlay may be about to show the next.
void CallMonitor::onScreenChanged() {
    if (_errorWaits)
        Clock::current().after(0, callback(this, &CallMonitor::tellPlayer));
}

void CallMonitor::onSent(const AMFCallEvent& event) {
    const std::string& requestID = event.request->requestID;
    if (!CallsByItself::areMadeNow(_app) || _app.loadingOverlay().isHeldBy(requestID))
        _followed[requestID] = false;
}

// The overlay may have come to wait for a call since it was sent, when the same call was asked for again.
void CallMonitor::onFailed(const AMFCallEvent& event) {
    if (playerWaitsFor(event.request->requestID))
        _followed[event.request->requestID] = true;
}

bool CallMonitor::playerWaitsFor(const std::string& requestID) const {
    return _followed.contains(requestID) || _app.loadingOverlay().isHeldBy(requestID);
}

void CallMonitor::onEnded(const AMFCallEvent& event) {
    const auto call = _followed.extract(event.request->requestID);
    if (call && call.mapped())
        report(event.request->requestID);
}

// A reply that ended the session has stopped on its way, and left no error to tell in place of.
void CallMonitor::onReply(const AMFLoaderEvent& reply) {
    _takenBack.reset();
    if (!_failedCalls.erase(reply.requestID))
        return;
    if (_failedCalls.empty())
        _errorWaits = false;
    if (!errorIsShown())
        return;
    const auto error = _app.view<ViewModalMessage>();
    Callback onClose = error->onCloseFunction();
    _app.hideView(error);
    _takenBack = TakenBack{reply.requestID, std::move(onClose), _app.activeModal()};
}

// The forms that sent such a call have closed, and often no screen is left to tell what the server did.
void CallMonitor::onReplyHeard(const AMFLoaderEvent& reply) {
    const auto takenBack = std::exchange(_takenBack, std::nullopt);
    if (!takenBack || takenBack->requestID != reply.requestID || _app.activeModal() != takenBack->modalLeft.lock())
        return;
    // What a form tells of a reply in time.
    if (const ReplyOutcome outcome = outcomeOf(reply); !outcome.text.empty())
        _app.showMessageWithCloseFunction(outcome.text, outcome.color, takenBack->onClose);
    else
        takenBack->onClose();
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

// A screen that stands by under the overlay waits for nothing that the player could be told of.
void CallMonitor::tellPlayer() {
    const LoadingOverlay& overlay = _app.loadingOverlay();
    const auto form = std::dynamic_pointer_cast<MobileViewCorvane>(_app.activeModal());
    if (!_errorWaits || (overlay.isUp() && !overlay.standingBy()) || (_app.activeModal() && !form))
        return;
    _errorWaits = false;
    if (form)
        form->showFlashErrorNoMessage(CONNECTION_ERROR);
    else
        _app.showError(CONNECTION_ERROR);
}

bool CallMonitor::errorIsShown() const {
    const auto message = _app.view<ViewModalMessage>();
    return message->active() && message->message() == CONNECTION_ERROR;
}

} // namespace corvane
