/*
 * Connects a view to the app and its user, and gives it flashes, scaling, tabs and server calls.
 * viewInitialized() must run before the rest, because the other methods use the app pointer and
 * the user without a check. An action sent while the view is active is tracked by its request id
 * until it fails, another one replaces it or the view is hidden; only a failure of that very
 * request leads to onActionLost().
 */
#include "game/mobile/views/MobileViewCorvane.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallMonitor.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/ErrorFlash.h"

namespace corvane {

void MobileViewCorvane::viewInitialized() {
    MobileView::viewInitialized();
    // The cast is to a reference, so an application of another type throws std::bad_cast here
    // instead of leaving a null pointer.
    corvaneApp = &dynamic_cast<CorvaneApp&>(application());
    appScale = corvaneApp->appScale;
    user = corvaneApp->user;
    user->addEventListener(UserObject::EVENT_USER_DATA_UPDATED, this, &MobileViewCorvane::onUserUpdated);
    user->addEventListener(UserObject::EVENT_PLAYER_CHANGED, this, &MobileViewCorvane::onPlayerChanged);
    // Comes last, so that an override finds corvaneApp, appScale and user already set.
    createPanels();
}

void MobileViewCorvane::fitToScreen() {
    constexpr double SCREEN_MARGINS = 40;
    setScale(appScale);
    // Art 500 wide at a scale of 1 on a screen of 480 is scaled to 440 / 500 = 0.88. The height is
    // then tested at that new scale, so the second step can only shrink the view further.
    if (width() > corvaneApp->appWidth())
        setScale((corvaneApp->appWidth() - SCREEN_MARGINS) / localBounds().width);
    if (height() > corvaneApp->appHeight())
        setScale((corvaneApp->appHeight() - SCREEN_MARGINS) / localBounds().height);
}

void MobileViewCorvane::addTab(const Ref<TabButton>& tab, Callback onClick, std::string_view label, bool isActive) {
    if (!tabManager)
        tabManager = create<TabButtonManager>();
    tab->init(std::move(onClick), label, isActive);
    tabManager->addTab(tab, label);
}

void MobileViewCorvane::showLoading(std::string_view message) {
    corvaneApp->showLoading(message);
}

void MobileViewCorvane::hideLoading() {
    corvaneApp->hideLoading();
}

void MobileViewCorvane::showFlashErrorNoMessage(std::string_view text, Point position) {
    showFlash(text, CorvaneErrorEvent::MESSAGE_COLOR_ERROR, position);
}

void MobileViewCorvane::showFlash(std::string_view text, Color textColor, Point position) {
    removeErrorNoMessage();
    // The room runs from the flash's own left edge to the right edge of the view: with bounds that
    // end at 400 and an x of 77 it is 323.
    const auto flash = create<ErrorFlash>(std::string(text), textColor, localBounds().right() - position.x);
    flash->setPosition(position);
    _flash = addChild(flash, "errorFlash");
}

// The flash is held weakly because it leaves the view by itself once it has blinked, so there may
// be none left to remove.
void MobileViewCorvane::removeErrorNoMessage() {
    removeChild(_flash.lock());
}

void MobileViewCorvane::showReferredWindow() {
    // Both fields are emptied before the window is shown, so one closing brings it back once. The
    // parameters are dropped even if the window no longer exists.
    const Value::List params = std::exchange(referredParams, {});
    if (const auto window = std::exchange(referredWindow, {}).lock())
        corvaneApp->showView(window, true, params);
}

Ref<const AMFLoaderRequest> MobileViewCorvane::callWithLoading(std::string_view loadingText, std::string_view method,
                                                               Value::List params) {
    showLoading(loadingText);
    params.insert(params.begin(), user->sessionID);
    return corvaneApp->amfLoader->callMethodWith(method, std::move(params));
}

void MobileViewCorvane::sendAction(std::string_view loadingText, std::string_view method, Value::List params) {
    // Read before the overlay goes up and the call is made, so it tells whether the form was shown
    // at the moment of sending. An action from a hidden form is sent but not tracked.
    const bool shown = active();
    const auto request = callWithLoading(loadingText, method, std::move(params));
    if (!shown)
        return;
    // There is room for one id: a second action replaces the first, whose failure is then ignored.
    _actionOut = request->requestID;
    corvaneApp->amfLoader->addEventListener(AMFCallEvent::CALL_FAILED, this, &MobileViewCorvane::onCallFailed);
}

void MobileViewCorvane::onCallFailed(const AMFCallEvent& event) {
    // The loader is shared, so failures of other callers' requests arrive here too.
    if (event.request->requestID != _actionOut)
        return;
    _actionOut.clear();
    if (active())
        onActionLost();
}

void MobileViewCorvane::onActionLost() {
    hideMe();
    corvaneApp->showError(CallMonitor::CONNECTION_ERROR);
}

// A form that has been closed waits for nothing, also when it is opened again.
void MobileViewCorvane::onHide() {
    MobileView::onHide();
    _actionOut.clear();
}

} // namespace corvane
