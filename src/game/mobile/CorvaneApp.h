#pragma once

#include "framework/mobile/core/MobileApplication.h"
#include "game/mobile/data/AppInfo.h"
#include "game/mobile/events/CorvaneErrorEvent.h"

namespace corvane {

class AMFLoader;
class AMFLoaderEvent;
struct AMFLoaderRequest;
class CallMonitor;
class GameScreen;
class ImageLoader;
class LoadingOverlay;
class RecordCheck;
class ScreenReload;
class SessionFence;
class UserObject;
struct BuildingData;

/// The one application object. It owns the remote-call client, the user record and the views, sees every reply before
/// they do, and offers what all screens share: the loading overlay, messages and confirmations.
///
/// A reply that ends the session (a ban, an expired session) stops here: no later listener of `amfLoader` hears it.
/// Nor does anyone hear the replies that a session still had coming when it ended, or those of a sign-in that the
/// player no longer waits for: see SessionFence.
class CorvaneApp : public MobileApplication {
public:
    static constexpr std::string_view LOAD_APP = "Mobile.loadApp";
    static constexpr std::string_view LOAD_USER = "Mobile.loadUser";

    void loadApp();
    void loadUser(std::string_view sessionID);
    /// Asks for the player's record, which every screen then follows. It is the client's own call (see CallsByItself),
    /// unless the overlay is raised for it.
    Ref<const AMFLoaderRequest> updateUser();

    /// Back to the login view, as after a ban or an expired session: a remembered login stays.
    void showLogin();
    void askToLogOut();
    /// The player's own choice to leave: the remembered password goes too, or the next start would sign them in.
    void logOut();

    /// Show it just before making the call. It then belongs to that call and goes by itself: see LoadingOverlay.
    void showLoading(std::string_view message = "Loading...");
    void hideLoading();
    bool isLoading() const;
    /// For a screen that has nothing to show until a call of its own succeeds: the overlay stands by while the screen
    /// is shown, until it ends the wait, and gives way meanwhile to calls, messages and questions.
    void standByWithLoading(const View& screen, std::string_view message);
    void endStandBy(const View& screen);
    const LoadingOverlay& loadingOverlay() const { return *_loadingOverlay; }
    LoadingOverlay& loadingOverlay() { return *_loadingOverlay; }
    /// See CallMonitor.
    bool playerWaitsFor(const std::string& requestID) const;
    RecordCheck& recordCheck() { return *_recordCheck; }

    /// These hide the loading overlay, and show nothing while another modal is open.
    void showMessageWithCloseFunction(std::string_view message,
                                      Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                                      Callback onClose = {});
    void showError(std::string_view message, Callback onClose = {});
    void showConfirmation(std::string_view text, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          Callback onConfirm = {}, Callback onCancel = {});
    /// For what the player must not miss: while a form or a profile is open, the text is flashed over that instead.
    void showMessageOrFlash(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
    void showUpgradeConfirmation(std::string_view text, const BuildingData& building, Callback onConfirm = {},
                                 Callback onCancel = {});

    Ref<View> showView(Ref<View> view, bool hide = true, const Value::List& params = {}) override;

    const AppInfo& appInfo() const { return _appInfo; }

    double appScale = 1;
    Ref<AMFLoader> amfLoader;
    Ref<ImageLoader> imageLoader;
    Ref<UserObject> user;
    /// From the user load of a login until the login view is back.
    bool userLoaded = false;
    /// What the BACK key runs while the main view shows a title bar with a back button.
    Callback backCallback;

    int loadAttempts = 0;
    int maxLoadAttempts = 3;

protected:
    void construct() override;
    void setDevice(std::string_view device, bool portraitLayout = false) override;

    virtual void onUserLoaded();
    virtual void openAppStore() {}
    /// Prompts for an update where one is due. False when this version may no longer be used.
    bool checkVersion(const std::string& currentVersion, const std::string& minimumVersion);

    Ref<GameScreen> activeScreen() const;

    std::string attributionID;
    std::string attributionKey;

private:
    void refreshAppInfo();
    void connect();
    void setAppHeader(bool withSession);

    void onDataLoaded(AMFLoaderEvent& reply);
    void endSession(std::string_view message);
    void handleReply(const AMFLoaderEvent& reply);
    void onUserReply(const Value& record);

    // In CorvaneAppViews.cpp.
    void createViews();

    // In CorvaneAppLoad.cpp.
    void onAppReply(const AMFLoaderEvent& reply);
    void onCallFailed(const AMFLoaderEvent& failure);
    void retryLoad();
    void tryAgain();
    void onUpdateChosen(int button, const std::string& version);

    AppInfo _appInfo;
    Ref<LoadingOverlay> _loadingOverlay;
    Ref<CallMonitor> _callMonitor;
    Ref<RecordCheck> _recordCheck;
    Ref<ScreenReload> _screenReload;
    Ref<SessionFence> _sessionFence;
    bool _appLoaded = false;
    /// How many CallsByItself scopes are open.
    int _callsByItself = 0;

    friend class CallsByItself;
};

} // namespace corvane
