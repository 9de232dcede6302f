/*
 * Builds the remote-call client, its helpers, the user record and the views, and then steers the
 * app by the replies that come in. onDataLoaded() first picks out those that end the session,
 * hands the rest to handleReply() to bring the shared user record up to date, and last passes the
 * reply to the active screen. Signing in runs from loadUser() through onUserReply() to the main
 * view, and showLogin() is the way back. Overlay calls go on to LoadingOverlay, while messages and
 * confirmations reuse one modal of each kind.
 */
#include "game/mobile/CorvaneApp.h"

#include "framework/common/utils/ImageLoader.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallMonitor.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/LoadingOverlay.h"
#include "game/mobile/RecordCheck.h"
#include "game/mobile/ScreenReload.h"
#include "game/mobile/SessionFence.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/PanelNames.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/ViewModalConfirmation.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "game/mobile/views/places/block/ViewModalConfirmUpgrade.h"
#include "game/shared/WebAddress.h"
#include "platform/data/Remoting.h"
#include "platform/data/Text.h"
#include "platform/services/Analytics.h"
#include "platform/services/Platform.h"

namespace corvane {
namespace {

constexpr double DESIGN_WIDTH = 480;

/// What the player is told of a reply that ends the session; none for any other.
std::optional<std::string_view> sessionEndOf(const AMFLoaderEvent& reply) {
    // The text must match in full: "User banned" ends the session, but a longer text that contains
    // it does not.
    if (reply.firstError() == "User banned")
        return "User has been banned";
    if (reply.firstError() == "Invalid session key")
        return "Your session has expired. Please log in again.";
    return std::nullopt;
}

/// The block service sends only a few of the player's figures, which would wipe out the others.
bool carriesWholeUser(const AMFLoaderEvent& reply) {
    // Both conditions must hold: a user without a name is passed over, and so is a reply whose
    // method has "BlockService." in its name, even if the user in it has one.
    return reply.params["user"]["name"].truthy() && !text::contains(reply.methodCalled, "BlockService.");
}

} // namespace

void CorvaneApp::construct() {
    MobileApplication::construct();
    // A width of 960 gives a scale of 2. This comes before refreshAppInfo(), which copies the
    // value.
    appScale = appWidth() / DESIGN_WIDTH;
    refreshAppInfo();
    connect();
    imageLoader = create<ImageLoader>();
    user = create<UserObject>();
    user->addEventListener(UserObject::EVENT_USER_DATA_LOADED, this, &CorvaneApp::onUserLoaded);
    // Comes last, as the views may use the client, the image loader and the record; createViews()
    // itself hands on imageLoader.
    createViews();
}

void CorvaneApp::setDevice(std::string_view device, bool portraitLayout) {
    MobileApplication::setDevice(device, portraitLayout);
    refreshAppInfo();
}

void CorvaneApp::refreshAppInfo() {
    _appInfo = {appScale, appDevice(), appWidth(), appHeight()};
}

// Before there is any view, so that the app is the first to hear a reply.
void CorvaneApp::connect() {
    amfLoader = create<AMFLoader>(webAddress(remoting::GATEWAY_PATH));
    setAppHeader(false);
    // Subscribed before the helpers below exist: stopImmediately() in onDataLoaded() keeps a reply
    // only from listeners that come after the app's own.
    amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &CorvaneApp::onDataLoaded);
    amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_ERROR, this, &CorvaneApp::onCallFailed);
    amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_TIMEOUT, this, &CorvaneApp::onCallFailed);
    _loadingOverlay = create<LoadingOverlay>(*this);
    _callMonitor = create<CallMonitor>(*this);
    _recordCheck = create<RecordCheck>(*this);
    _screenReload = create<ScreenReload>(*this);
    _sessionFence = create<SessionFence>(*this);
}

void CorvaneApp::setAppHeader(bool withSession) {
    const Value header = Value::record({{"id", APPID}, {"version", APPVERSION}});
    if (withSession)
        header.set("sessionid", user->sessionID);
    amfLoader->addHeader("app", header);
}

void CorvaneApp::loadUser(std::string_view sessionID) {
    amfLoader->callMethod(LOAD_USER, sessionID);
}

Ref<const AMFLoaderRequest> CorvaneApp::updateUser() {
    const CallsByItself byItself(*this);
    return amfLoader->callMethod(LOAD_USER, user->sessionID, true);
}

void CorvaneApp::onDataLoaded(AMFLoaderEvent& reply) {
    if (const auto message = sessionEndOf(reply)) {
        reply.stopImmediately();
        return endSession(*message);
    }
    // The record is brought up to date before the screen hears the reply, and the screen is looked
    // up only afterwards, since handling a reply can change which view is active.
    handleReply(reply);
    if (const auto screen = activeScreen())
        screen->amfUpdate(reply);
}

void CorvaneApp::endSession(std::string_view message) {
    userLoaded = false;
    // Unlike hideView(), this keeps a form from bringing back the profile that it was opened from.
    if (activeModal())
        popStack();
    showLogin();
    // Comes last: with the old modal gone and the login view shown, the message can open over it.
    showError(message);
}

void CorvaneApp::handleReply(const AMFLoaderEvent& reply) {
    // The first match wins, so a loadUser reply goes through init() and not through update() as
    // well. request() can be null and is tested before its method is read.
    if (reply.methodCalled == "loadApp" || (reply.request() && reply.request()->method == LOAD_APP))
        onAppReply(reply);
    else if (reply.methodCalled == "loadUser")
        onUserReply(reply.params["user"]);
    else if (reply.methodCalled == "RegisterPushToken")
        user->pushToken = reply.params["token"].toText();
    else if (carriesWholeUser(reply))
        user->update(reply.params["user"], toUint32(textToNumber(reply.serverTime)));
}

void CorvaneApp::onUserReply(const Value& record) {
    hideLoading();
    // Without a record the overlay is already down, and the user, the header and userLoaded stay
    // as they were.
    if (!record.isRecord())
        return;
    setAppHeader(true);
    user->init(record);
    // exchange() gives the old value, so only the first record of a login opens the landing page;
    // a later one leaves the player's present panel alone.
    if (!std::exchange(userLoaded, true))
        view<ViewCorvaneApp>()->setActivePanelByName(panel_names::LANDING_PAGE);
    hideLoading();
}

void CorvaneApp::onUserLoaded() {
    if (!ANALYTICS_APP_KEY.empty()) {
        Analytics& analytics = *Platform::current().analytics;
        analytics.setUserId(numberToText(user->userID()));
        analytics.setGender(user->gender == "M" ? Analytics::Gender::Male : Analytics::Gender::Female);
        analytics.setAge(user->level);
    }
    // The main view would be refused behind a modal, such as the error of an earlier attempt to sign in.
    if (!userLoaded && activeModal())
        popStack();
    showViewByName(ViewCorvaneApp::VIEW_NAME);
}

Ref<GameScreen> CorvaneApp::activeScreen() const {
    // Null when the active view is no GameScreen, so callers must test it.
    return std::dynamic_pointer_cast<GameScreen>(activeView());
}

// Closing a modal ends here too, as the view beneath it is shown again.
Ref<View> CorvaneApp::showView(Ref<View> view, bool hide, const Value::List& params) {
    _callMonitor->onScreenChanged();
    _loadingOverlay->onScreenChanged();
    return MobileApplication::showView(std::move(view), hide, params);
}

void CorvaneApp::showLogin() {
    userLoaded = false;
    // Ended before the login view is shown, so that a call made as it opens does not count as one
    // of the old session.
    _sessionFence->endSession();
    showViewByName(ViewLoginCorvane::VIEW_NAME);
}

void CorvaneApp::askToLogOut() {
    showConfirmation("Are you sure you want to log out?", CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                     callback(this, &CorvaneApp::logOut));
}

void CorvaneApp::logOut() {
    view<ViewLoginCorvane>()->forgetPassword();
    showLogin();
}

void CorvaneApp::showLoading(std::string_view message) {
    _loadingOverlay->show(message);
}

void CorvaneApp::hideLoading() {
    _loadingOverlay->hide();
}

bool CorvaneApp::playerWaitsFor(const std::string& requestID) const {
    return _callMonitor->playerWaitsFor(requestID);
}

bool CorvaneApp::isLoading() const {
    return _loadingOverlay->isUp();
}

void CorvaneApp::standByWithLoading(const View& screen, std::string_view message) {
    _loadingOverlay->standBy(screen, std::string(message));
}

void CorvaneApp::endStandBy(const View& screen) {
    _loadingOverlay->endStandBy(screen);
}

void CorvaneApp::showMessageWithCloseFunction(std::string_view message, Color textColor, Callback onClose) {
    hideLoading();
    const auto modal = view<ViewModalMessage>();
    // One modal serves every message, so this is set each time: an empty onClose replaces the
    // function of the message before.
    modal->setOnCloseFunction(std::move(onClose));
    modal->showMessage(message, textColor);
}

void CorvaneApp::showError(std::string_view message, Callback onClose) {
    showMessageWithCloseFunction(message, CorvaneErrorEvent::MESSAGE_COLOR_ERROR, std::move(onClose));
}

void CorvaneApp::showMessageOrFlash(std::string_view message, Color textColor) {
    // Null without a modal, and also when the open one is of another class; both cases take the
    // ordinary way.
    const auto form = std::dynamic_pointer_cast<MobileViewCorvane>(activeModal());
    if (!form)
        return showMessageWithCloseFunction(message, textColor);
    hideLoading();
    form->showFlash(message, textColor);
}

void CorvaneApp::showConfirmation(std::string_view text, Color textColor, Callback onConfirm, Callback onCancel) {
    hideLoading();
    view<ViewModalConfirmation>()->showConfirmation(text, textColor, std::move(onConfirm), std::move(onCancel));
}

void CorvaneApp::showUpgradeConfirmation(std::string_view text, const BuildingData& building, Callback onConfirm,
                                         Callback onCancel) {
    hideLoading();
    const auto modal = view<ViewModalConfirmUpgrade>();
    modal->setUpgradeData(building);
    modal->setConfirmation(text, std::move(onConfirm), std::move(onCancel));
    showView(modal);
}

} // namespace corvane
