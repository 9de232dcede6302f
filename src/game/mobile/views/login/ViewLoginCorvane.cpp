/*
 * Runs the login screen, where a player can get in by typed name and password, by a login
 * remembered on the device, by Facebook or by registering. Each way in ends in loginSuccess, which
 * stores the session, asks for the player and updates the remembered record. Requests go out
 * through amfLoader and their replies come back to amfUpdate, which hands them on by method name.
 * The answer to the remembered read arrives later through a callback, so a counter tells whether
 * it is still wanted. Listeners are attached while the view waits for the player and detached once
 * a login has succeeded or the view is hidden.
 */
#include "game/mobile/views/login/ViewLoginCorvane.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/InputField.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/Tick.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/login/FacebookSignIn.h"
#include "game/mobile/views/login/LoginCredential.h"
#include "game/mobile/views/login/RememberedLogin.h"
#include "game/mobile/views/login/ViewModalFacebookRegister.h"
#include "game/mobile/views/login/ViewModalRegister.h"
#include "game/shared/Devices.h"
#include "game/shared/Replies.h"
#include "platform/data/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/Lifecycle.h"

namespace corvane {
namespace {

constexpr TabButton::Size LOGIN_SIZE{218, 77, 40};
constexpr TabButton::Size REGISTER_SIZE{220, 55, 30};
constexpr TabButton::Size FACEBOOK_SIZE{450, 70, 30};
constexpr Point FLASH_OFFSET{49, 3};

/// The reason that a refusal gives, or else a general one.
std::string reasonOf(const AMFLoaderEvent& reply) {
    // A reply with no error and one whose error is an empty text both end up as the general
    // sentence.
    const std::string reason = firstErrorOf(reply).value_or("");
    return reason.empty() ? "Login failed. Please try again." : reason;
}

} // namespace

void ViewLoginCorvane::viewInitialized() {
    MobileViewCorvane::viewInitialized();
    // The artwork has to be there first: adaptToDevice measures the view's width, and the set-up
    // methods after it pick their children out of the art by name.
    loadSymbol("ViewLoginCorvane");
    adaptToDevice();
    setUpFields();
    setUpButtons();
    setUpFacebook();
    // Unlike the listeners in attachListeners, this one is not taken off when the view hides,
    // which is why onCallEnded asks whether the view is active.
    corvaneApp->amfLoader->addEventListener(AMFCallEvent::CALL_ENDED, this, &ViewLoginCorvane::onCallEnded);
}

void ViewLoginCorvane::adaptToDevice() {
    const std::string& device = corvaneApp->appDevice();
    if (isIPhone(device))
        setScale(corvaneApp->appWidth() / width());
    const bool usesCache = isIPhone(device) || device == MobileApplicationDevice::IPAD;
    _rememberedLogin = create<RememberedLogin>(usesCache ? MobileApplicationSettingsFile::PATH_IOS_CACHE() : "");
}

void ViewLoginCorvane::setUpFields() {
    _txtName = InputField::fromArt(*this, "txtName");
    _txtName->setMaxChars(MAX_NAME_LENGTH);
    _txtName->setTabIndex(1);
    _txtPass = InputField::fromArt(*this, "txtPass");
    _txtPass->setMaxChars(MAX_PASSWORD_LENGTH);
    _txtPass->setTabIndex(2);
    _txtPass->setDisplayAsPassword(true);
    _rememberCheck = child<Tick>("rememberCheck");
}

void ViewLoginCorvane::setUpButtons() {
    _btnLogin = TabButton::fromArt(*this, "btnLogin", LOGIN_SIZE, "SIGN IN", callback(this, &ViewLoginCorvane::signIn));
    TabButton::fromArt(*this, "btnRegister", REGISTER_SIZE, "SIGN UP", callback(this, &ViewLoginCorvane::signUp));
}

void ViewLoginCorvane::setUpFacebook() {
    const auto social = Platform::current().social;
    if (!social)
        return removeChild(child("btnFacebook"));
    _facebook = create<FacebookSignIn>(*corvaneApp, social);
    TabButton::fromArt(*this, "btnFacebook", FACEBOOK_SIZE, "Connect with Facebook",
                       callback(this, &ViewLoginCorvane::signInWithFacebook));
}

void ViewLoginCorvane::attachListeners() {
    // Both onShow and onCallEnded come here, the latter perhaps with listeners still in place.
    // Clearing them first keeps one click on the box from toggling it twice.
    detachListeners();
    Stage::current().addEventListener(KeyboardEvent::KEY_DOWN, this, &ViewLoginCorvane::onKeyDown);
    _txtName->addEventListener(TextField::CHANGE, this, &ViewLoginCorvane::onNameChanged);
    _txtPass->addEventListener(TextField::CHANGE, this, &ViewLoginCorvane::onPasswordChanged);
    _rememberCheck->addEventListener(PointerEvent::CLICK, _rememberCheck.get(), &Tick::toggle);
}

void ViewLoginCorvane::detachListeners() {
    Stage::current().removeEventListeners(this);
    _txtName->removeEventListeners(this);
    _txtPass->removeEventListeners(this);
    // The box listens to itself, so its listener is registered under its own pointer and removing
    // those of `this` would not reach it.
    _rememberCheck->removeEventListeners(_rememberCheck.get());
}

void ViewLoginCorvane::onShow() {
    MobileViewCorvane::onShow();
    _txtPass->setText("");
    _passwordIsRemembered = false;
    attachListeners();
    // The password has just been emptied, so the focus goes to the first field that still needs
    // typing.
    Stage::current().setFocus(_txtName->length() == 0 ? _txtName : _txtPass);
    refreshButton();
    // Each showing gives its read a new number, which travels with the callback. If this read is
    // number 3 and the player then types, the counter moves to 4 and the answer carrying 3 is
    // dropped in onRemembered.
    _rememberedLogin->read(callback(this, &ViewLoginCorvane::onRemembered, ++_rememberedRead));
}

void ViewLoginCorvane::onHide() {
    MobileViewCorvane::onHide();
    detachListeners();
    endWaitForRemembered();
}

// The keyring can take so long that the player has typed, found another way in, or come and gone. What it brings
// then would fill in somebody else's login.
void ViewLoginCorvane::endWaitForRemembered() {
    ++_rememberedRead;
}

void ViewLoginCorvane::onRemembered(const Login& login, unsigned read) {
    // A login already under way counts as well: its loading overlay is up, and filling the fields
    // now would change them beneath it.
    if (read != _rememberedRead || corvaneApp->isLoading())
        return;
    if (login.password.empty())
        return onRememberedName(login.name);
    _txtName->setText(login.name);
    _txtPass->setText(login.password);
    _passwordIsRemembered = true;
    _rememberCheck->setTicked(true);
    refreshButton();
    // After the first success of this run the fields are still filled in, but the player has to
    // press the button. An open modal also holds the automatic sign-in back.
    if (_firstLogin && !corvaneApp->activeModal())
        signIn();
}

// Left by a sign-out: the name saves typing, but nothing signs in without the password.
void ViewLoginCorvane::onRememberedName(const std::string& name) {
    // A name that is already in the field wins over the remembered one.
    if (_txtName->length() > 0)
        return;
    _txtName->setText(name);
    // Moves the player on to the password, but only if the focus is still on the name that has
    // just been filled in.
    if (Stage::current().focus() == _txtName)
        Stage::current().setFocus(_txtPass);
    refreshButton();
}

void ViewLoginCorvane::backTapped() {
    corvaneApp->nativeApp().exit();
}

void ViewLoginCorvane::refreshButton() {
    // A name made up of blanks counts as missing, since signIn strips them. A password is judged
    // by its length alone, so blanks in it count.
    _btnLogin->setActive(!text::removeWhitespace(_txtName->text()).empty() && _txtPass->length() > 0);
}

// A password from the keyring goes out only under the name that it was kept with.
void ViewLoginCorvane::onNameChanged() {
    endWaitForRemembered();
    // Reads and clears the flag in one step. The first edit of the name empties a remembered
    // password, and later edits leave alone what the player has typed since.
    if (std::exchange(_passwordIsRemembered, false))
        _txtPass->setText("");
    refreshButton();
}

void ViewLoginCorvane::onPasswordChanged() {
    endWaitForRemembered();
    // Once edited, the password is the player's own, and a refusal of it must not touch the
    // remembered record.
    _passwordIsRemembered = false;
    refreshButton();
}

void ViewLoginCorvane::onKeyDown(const KeyboardEvent& event) {
    if (event.key == Key::Enter && !corvaneApp->activeModal())
        onEnter();
}

void ViewLoginCorvane::onEnter() {
    // The name is asked for before the password. This looks at length only, so a name of nothing
    // but blanks passes here and is caught in signIn.
    for (const auto& field : {_txtName, _txtPass}) {
        if (field->length() == 0) {
            Stage::current().setFocus(field);
            return askFor(field);
        }
    }
    signIn();
}

void ViewLoginCorvane::askFor(const Ref<TextField>& field) {
    showFlashErrorNoMessage(field == _txtName ? "Please enter a username" : "Please enter a password",
                            field->position() + FLASH_OFFSET);
    // Clears a name of nothing but blanks, which would otherwise look like an empty field while
    // still holding text.
    field->setText("");
    refreshButton();
}

void ViewLoginCorvane::signIn() {
    // The stripped name goes to the server, while _sent keeps it as typed for the loading text and
    // the record: "Don Vito" is sent as "DonVito" but remembered as "Don Vito".
    const std::string name = text::removeWhitespace(_txtName->text());
    if (name.empty())
        return askFor(_txtName);
    if (_txtPass->length() == 0)
        return askFor(_txtPass);
    // Comes after the checks, so an attempt that sends nothing does not call off the remembered
    // read.
    endWaitForRemembered();
    _sent = {_txtName->text(), _txtPass->text()};
    // Copied at the moment of sending, because typing before the reply arrives would clear the
    // live flag.
    _sentRemembered = _passwordIsRemembered;
    showLoading(signingInText(_sent.name));
    // The reply names its method without the prefix, as "init". The id kept here lets amfUpdate
    // tell this request from another with the same method.
    _signInID = corvaneApp->amfLoader->callMethod("Mobile.init", loginCredential(name), loginCredential(_sent.password))
                    ->requestID;
}

std::string ViewLoginCorvane::signingInText(const std::string& typedName) {
    return "Signing in as " + typedName + "...";
}

void ViewLoginCorvane::signUp() {
    endWaitForRemembered();
    corvaneApp->logAnalyticEvent("Register Clicked");
    corvaneApp->showViewByName(ViewModalRegister::VIEW_NAME);
}

void ViewLoginCorvane::loginSuccess(const std::string& session, const Login* sent) {
    // Holds for every way in, so a remembered login read on a later showing fills the fields
    // without sending them.
    _firstLogin = false;
    // Keeps typing and Enter from starting another login while the player loads. If the load
    // fails, onCallEnded attaches the listeners again.
    detachListeners();
    if (const auto openModal = corvaneApp->activeModal())
        corvaneApp->hideView(openModal);
    showLoading(facebookProfile() ? "Signing in with Facebook" : signingInText(sent ? sent->name : _txtName->text()));
    user->sessionID = session;
    corvaneApp->loadUser(session);
    // The fields may no longer hold what was sent. A way in that sent none of them leaves a ticked record as it is.
    if (!_rememberCheck->ticked())
        deleteSavedData();
    else if (sent)
        _rememberedLogin->write(*sent);
}

void ViewLoginCorvane::deleteSavedData() {
    _rememberedLogin->forget();
}

void ViewLoginCorvane::forgetPassword() {
    _rememberedLogin->forgetPassword();
    // With the box unticked, the next login that succeeds drops the whole record, name included,
    // unless the player ticks it again.
    _rememberCheck->setTicked(false);
}

void ViewLoginCorvane::signInWithFacebook() {
    endWaitForRemembered();
    _facebook->start();
}

const SocialProfile* ViewLoginCorvane::facebookProfile() const {
    // The pointer leads into what _facebook holds and gives the caller no ownership. Whoever needs
    // the profile for longer has to copy it, as setRegisterData does.
    return _facebook && _facebook->profile() ? &*_facebook->profile() : nullptr;
}

void ViewLoginCorvane::amfUpdate(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "init" && reply.requestID == _signInID) // The registration form signs in too.
        onInitReply(reply);
    else if (reply.methodCalled == "facebookLogin")
        onFacebookLoginReply(reply);
    else if (reply.methodCalled == "facebookRegister")
        onFacebookRegisterReply(reply);
    else if (reply.methodCalled == "loadUser") // Had it brought a player, the main view would be the active one.
        corvaneApp->showError(reasonOf(reply));
}

void ViewLoginCorvane::onInitReply(const AMFLoaderEvent& reply) {
    if (const auto error = firstErrorOf(reply)) {
        // Any other failure, a fault of the server's too, says nothing of the password, which is to sign in next time.
        if (_sentRemembered && error == WRONG_LOGIN)
            forgetRefusedPassword();
        corvaneApp->showError(*error);
    } else {
        loginSuccess(reply.params["session"].toText(), &_sent);
    }
}

// It may belong to another name, kept by an earlier version, and would otherwise go out again at every start.
void ViewLoginCorvane::forgetRefusedPassword() {
    // Unlike forgetPassword, this leaves the box ticked, so that the right password is remembered
    // once it has been typed and accepted.
    _rememberedLogin->forgetPassword();
    _txtPass->setText("");
    _passwordIsRemembered = false;
    refreshButton();
}

void ViewLoginCorvane::onFacebookLoginReply(const AMFLoaderEvent& reply) {
    // Taken down for both outcomes: loginSuccess puts up an overlay with its own text, and the
    // registration form must not open beneath one.
    hideLoading();
    if (reply.success) {
        loginSuccess(reply.params["session"].toText());
    } else if (const SocialProfile* profile = facebookProfile()) {
        corvaneApp->logAnalyticEvent("Register Clicked");
        const auto form = corvaneApp->view<ViewModalFacebookRegister>();
        // Filled before it is shown, because the form's onShow sets its button by the name and
        // gender that it finds.
        form->setRegisterData(*profile);
        corvaneApp->showView(form);
    }
}

void ViewLoginCorvane::onFacebookRegisterReply(const AMFLoaderEvent& reply) {
    hideLoading();
    // Success alone is not enough here: the reply must also bring a user record, or the form stays
    // in charge and shows the reason.
    if (reply.success && reply.params["user"].isRecord())
        loginSuccess(reply.params["session"].toText());
    else
        corvaneApp->view<ViewModalFacebookRegister>()->interruptWith(reasonOf(reply));
}

// However the load of the player has failed, the view must come back to life.
void ViewLoginCorvane::onCallEnded(const AMFCallEvent& event) {
    if (active() && event.request->method == CorvaneApp::LOAD_USER)
        attachListeners();
}

} // namespace corvane
