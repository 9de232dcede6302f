// What the app does behind the splash: it asks the server which versions it accepts, and retries.

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/ViewSplashCorvane.h"
#include "platform/services/Alerts.h"
#include "platform/services/Platform.h"

namespace corvane {
namespace {

constexpr int UPDATE_BUTTON = 0;

} // namespace

// The splash tells of its own failures, and retries.
void CorvaneApp::loadApp() {
    const CallsByItself byItself(*this);
    amfLoader->callMethod(LOAD_APP);
    ++loadAttempts;
}

void CorvaneApp::onAppReply(const AMFLoaderEvent& reply) {
    const std::string current = reply.params["app"]["current_version"].toText();
    const std::string minimum = reply.params["app"]["minimum_version"].toText();
    if (current.empty() || minimum.empty()) {
        // A late one has been counted already, at its time-out.
        if (reply.request())
            retryLoad();
        return;
    }
    _appLoaded = true;
    refreshAppInfo();
    // After retries there can be several replies, and a late one must not disturb a player who is signing in.
    if (checkVersion(current, minimum) && view<ViewSplashCorvane>()->active())
        showLogin();
}

void CorvaneApp::onCallFailed(const AMFLoaderEvent& failure) {
    if (failure.methodCalled == LOAD_APP)
        retryLoad();
}

void CorvaneApp::retryLoad() {
    const auto splash = view<ViewSplashCorvane>();
    if (_appLoaded || !splash->active())
        return;
    if (loadAttempts > maxLoadAttempts) {
        splash->showMessage("");
        return splash->addButton("TRY AGAIN", callback(this, &CorvaneApp::tryAgain));
    }
    splash->showMessage("Connecting...\n(attempt " + std::to_string(loadAttempts) + "/" +
                        std::to_string(maxLoadAttempts) + ")");
    loadApp();
}

void CorvaneApp::tryAgain() {
    const auto splash = view<ViewSplashCorvane>();
    splash->removeButton();
    splash->showMessage("Connecting...");
    loadAttempts = 0;
    loadApp();
}

bool CorvaneApp::checkVersion(const std::string& currentVersion, const std::string& minimumVersion) {
    const auto alerts = Platform::current().alerts;
    if (!alerts)
        return true;
    if (versionIsNewer(minimumVersion)) {
        alerts->show({.title = "Version out of date!",
                      .text = "This version is older than the minimum version of " + minimumVersion +
                              ". Please update the application",
                      .buttons = {"Update Now"},
                      .onClose = callback(this, [](CorvaneApp& app, int) { app.openAppStore(); })});
        return false;
    }
    if (versionIsNewer(currentVersion))
        alerts->show({.title = "Newer version available!",
                      .text = "There is a newer version of this application available. Would you like to update now?",
                      .buttons = {"Update Now", "Later"},
                      .onClose = callback(this, &CorvaneApp::onUpdateChosen, currentVersion)});
    return true;
}

void CorvaneApp::onUpdateChosen(int button, const std::string& version) {
    if (button == UPDATE_BUTTON)
        openAppStore();
    logAnalyticEvent("Opted to upgrade", Value::record({{"version", version}}));
}

} // namespace corvane
