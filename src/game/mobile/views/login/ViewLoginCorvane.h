#pragma once

#include "game/mobile/views/MobileViewCorvane.h"
#include "game/mobile/views/login/RememberedLogin.h"

namespace corvane {

class AMFCallEvent;
class FacebookSignIn;
class KeyboardEvent;
class TextField;
class Tick;
struct SocialProfile;

/// Signing in by name and password, and the doors to registration and to Facebook.
class ViewLoginCorvane : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewLoginCorvane> VIEW_NAME{"view_login"};

    /// Where every way of getting in ends: it loads the player. A ticked box remembers the name and password that
    /// were `sent`, if the way in sent any; an unticked one forgets what was remembered.
    void loginSuccess(const std::string& session, const Login* sent = nullptr);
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

    void endWaitForRemembered();
    void onRemembered(const Login& login, unsigned read);
    void onRememberedName(const std::string& name);
    void refreshButton();
    void onNameChanged();
    void onPasswordChanged();
    void onKeyDown(const KeyboardEvent& event);
    void onEnter();
    void askFor(const Ref<TextField>& field);
    void signIn();
    static std::string signingInText(const std::string& typedName);
    void signUp();
    void signInWithFacebook();

    void onInitReply(const AMFLoaderEvent& reply);
    void forgetRefusedPassword();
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
    /// Counts the reads of the remembered login. Only the last one's answer counts, and only until the player
    /// types, signs in or leaves this view.
    unsigned _rememberedRead = 0;
    /// The password field holds what the keyring kept for the name in the name field.
    bool _passwordIsRemembered = false;
    /// What the last sign-in by name and password sent: the name as typed. Only its reply reaches this view.
    Login _sent;
    /// The request id of that sign-in.
    std::string _signInID;
    /// That password came from the keyring, which is to forget it if the server refuses it.
    bool _sentRemembered = false;
};

} // namespace corvane
