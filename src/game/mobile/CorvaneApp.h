#pragma once

#include "framework/mobile/core/MobileApplication.h"
#include "game/mobile/data/AppInfo.h"
#include "game/mobile/events/CorvaneErrorEvent.h"

namespace corvane {

class AMFLoader;
class AMFLoaderEvent;
class CallMonitor;
class CVLoadingOverlay;
class ImageLoader;
class UserObject;

/// The one application object. It owns the remote-call client, the user record and the views, sees every reply before
/// they do, and offers what all screens share: the loading overlay, messages and confirmations.
///
/// A reply that ends the session (a ban, an expired session) stops here: no later listener of `amfLoader` hears it.
class CorvaneApp : public MobileApplication {
public:
    void loadApp();
    void loadUser(std::string_view sessionID);
    void updateUser();

    void showLogin();
    void askToLogOut();

    /// The overlay belongs to the calls made under it, and goes by itself when they end: see CallMonitor.
    void showLoading(std::string_view message = "Loading...");
    void hideLoading();

    /// These hide the loading overlay, and show nothing while another modal is open.
    void showMessageWithCloseFunction(std::string_view message,
                                      Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                                      Callback onClose = {});
    void showError(std::string_view message, Callback onClose = {});
    void showConfirmation(std::string_view text, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          Callback onConfirm = {}, Callback onCancel = {});

    /// The registered view of that class: `view<ViewModalMessage>()`.
    template <class ViewClass>
    Ref<ViewClass> view() {
        return std::dynamic_pointer_cast<ViewClass>(getViewByName(ViewClass::VIEW_NAME));
    }

    const AppInfo& appInfo() const { return _appInfo; }
    const Ref<CVLoadingOverlay>& loadingScreen() const { return _loadingScreen; }
    const Ref<Sprite>& loadingScreenBG() const { return _loadingScreenBG; }

    double appScale = 1;
    Ref<AMFLoader> amfLoader;
    Ref<CallMonitor> callMonitor;
    Ref<ImageLoader> imageLoader;
    Ref<UserObject> user;
    /// From the user load of a login until the login view is back.
    bool userLoaded = false;
    /// What the BACK key runs while the main view shows a title bar with a back button.
    Callback backCallback;

private:
    AppInfo _appInfo;
    Ref<Sprite> _loadingScreenBG;
    Ref<CVLoadingOverlay> _loadingScreen;
};

} // namespace corvane
