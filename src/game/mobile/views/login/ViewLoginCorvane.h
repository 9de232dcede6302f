#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class AMFCallEvent;
class FacebookSignIn;
class KeyboardEvent;
class RememberedLogin;
class TextField;
class Tick;
struct Login;
struct SocialProfile;

/// Signing in by name and password, and the doors to registration and to Facebook.
class ViewLoginCorvane : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewLoginCorvane> VIEW_NAME{"view_login"};

    /// Where every way of getting in ends: it loads the player, and remembers or forgets this view's own fields.
    void loginSuccess(const std::string& session);
    void deleteSavedData();
    /// For a player who signs out: the next start must not sign them in again. The name is kept.
    void forgetPassword();
    /// None until one has been received.
    const SocialProfile* facebookProfile() const;

    void onShow() override;
    void onHide() override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void backTapped() override;

protected:
    void viewInitialized() override;

private:
    void adaptToDevice();
    void setUpFields();
    void setUpButtons();
    void setUpFacebook();
    void attachListeners();
    void detachListeners();

    void onRemembered(const Login& login);
    void onRememberedName(const std::string& name);
    void refreshButton();
    void onKeyDown(const KeyboardEvent& event);
    void onEnter();
    void askFor(const Ref<TextField>& field);
    void signIn();
    std::string signingInText() const;
    void signUp();

    void onInitReply(const AMFLoaderEvent& reply);
    void onFacebookLoginReply(const AMFLoaderEvent& reply);
    void onFacebookRegisterReply(const AMFLoaderEvent& reply);
    void onCallEnded(const AMFCallEvent& event);

    Ref<TextField> _txtName;
    Ref<TextField> _txtPass;
    Ref<Tick> _rememberCheck;
    Ref<TabButton> _btnLogin;
    Ref<RememberedLogin> _rememberedLogin;
    Ref<FacebookSignIn> _facebook;
    /// No login of this run has succeeded yet, so a remembered one starts by itself.
    bool _firstLogin = true;
};

} // namespace corvane
