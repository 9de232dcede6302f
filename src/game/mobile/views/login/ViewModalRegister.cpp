/*
 * Leads the player through the registration questions one step at a time, driven by a table of
 * steps and a table that maps each server error to the step where it is put right. Answers are
 * stored under the step's title whenever a step is left, and submit sends them together. Replies
 * count only if they carry the awaited request id. When a repeated registration finds its name
 * taken, the form tries to sign in with the same answers, since the earlier attempt may have made
 * the account. Either success hands the session to the login view.
 */
#include "game/mobile/views/login/ViewModalRegister.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/Tick.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/login/LoginCredential.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "game/shared/Replies.h"
#include "platform/data/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {
namespace {

enum class Answer { Text, Password, Gender };

struct Step {
    std::string_view fieldName;
    Answer answer;
    std::string_view description;
};

// A step's position is its index, so the order has to match StepIndex, and the progress clip needs
// its frames in the same order.
constexpr Step LOGIN_DATA_REQUIRED[] = {
    {ViewModalRegister::DATA_USERNAME, Answer::Text, "What do you want to be called?"},
    {ViewModalRegister::DATA_GENDER, Answer::Gender, "Are you a man (mafioso) or a woman (mafiosa)?"},
    {ViewModalRegister::DATA_PASSWORD_1, Answer::Password, ""},
    {ViewModalRegister::DATA_PASSWORD_2, Answer::Password, "Please repeat that so we can make sure it's correct."},
    {ViewModalRegister::DATA_EMAIL, Answer::Text, "So we can help if you forget your username or password."},
};

// Names the positions in LOGIN_DATA_REQUIRED. A question added, removed or moved there has to be
// changed here too.
enum StepIndex : std::size_t { NAME_STEP, GENDER_STEP, PASSWORD_STEP, RETYPE_STEP, EMAIL_STEP };

/// Where an error of the server is put right, and what is flashed if not its own text.
struct Correction {
    std::string_view error;
    StepIndex step;
    // An entry of two values flashes the error itself. "Please enter a email" has a third, so the
    // player reads "Please enter a valid email address" instead.
    std::string_view flash = error;
};

constexpr const char* PASSWORDS_DIFFER = "Please enter matching passwords";
constexpr const char* GENERAL_ERROR = "Error encountered creating your account, please try again!";
constexpr const char* NAME_TAKEN = "Name is already in use";

// Errors are matched as whole texts, so the spelling and the closing exclamation marks on the left
// must stay exactly as they are received.
constexpr Correction LOGIN_DATA_ERRORS[] = {
    {PASSWORDS_DIFFER, PASSWORD_STEP},
    {"Please enter a password", PASSWORD_STEP},
    {"Names can only contain alpha-numeric characters!", NAME_STEP, "Names can only contain alpha-numeric characters"},
    {"Names must be 4-15 characters long!", NAME_STEP, "Names must be 4-15 characters long"},
    {"Please enter a name", NAME_STEP},
    {"Please choose a gender", GENDER_STEP},
    {"Invalid gender", GENDER_STEP},
    {NAME_TAKEN, NAME_STEP},
    {"Email is already in use", EMAIL_STEP},
    {GENERAL_ERROR, NAME_STEP},
    {WRONG_LOGIN, NAME_STEP},
    {"Please enter a email", EMAIL_STEP, "Please enter a valid email address"},
};

constexpr TabButton::Size BACK_SIZE{136, 80, 40};
constexpr TabButton::Size NEXT_SIZE{314, 80, 45};
constexpr Point FLASH_POSITION{80, 121};

} // namespace

void ViewModalRegister::viewInitialized() {
    RegistrationForm::viewInitialized();
    setUp("ViewModalRegister", "txtData");
    _txtFieldName = child<TextField>("txtFieldName");
    _txtDescription = child<TextField>("txtDescription");
    _txtDataBG = child("txtDataBG");
    _genderSelect = child("genderSelect");
    _progress = child<MovieClip>("progress");
    _btnBack = TabButton::fromArt(*this, "btnBack", BACK_SIZE, "BACK", callback(this, &ViewModalRegister::back));
    _btnNext = TabButton::fromArt(*this, "btnNext", NEXT_SIZE, "NEXT", callback(this, &ViewModalRegister::next));
    _btnRegister =
        TabButton::fromArt(*this, "btnRegister", NEXT_SIZE, "REGISTER", callback(this, &ViewModalRegister::submit));
    user->addEventListener(UserObject::EVENT_USER_DATA_LOADED, this, &ViewModalRegister::onPlayerLoaded);
}

void ViewModalRegister::setParams(const Value::List& params) {
    if (params.empty() || !params.front().truthy()) {
        input->setText("");
        setGender("");
    }
}

void ViewModalRegister::onShow() {
    RegistrationForm::onShow();
    // The answers start afresh with each showing. _unsettled is kept, because a registration sent
    // during an earlier showing may still have made an account.
    _loginDataEntered.clear();
    txtTitle->setText("Register for Corvane");
    corvaneApp->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ViewModalRegister::onReply);
    goToStep(NAME_STEP);
}

void ViewModalRegister::onHide() {
    RegistrationForm::onHide();
    // A reply that arrives while the form is hidden goes unseen here, which is one way for answers
    // to remain in _unsettled.
    corvaneApp->amfLoader->removeEventListeners(this);
}

void ViewModalRegister::goToStep(std::size_t index) {
    Stage::current().setFocus(nullptr);
    // Set before the calls below, since showInput, showAnswer and refreshButtons all read the
    // current step.
    _currentStep = index;
    _txtFieldName->setText(LOGIN_DATA_REQUIRED[index].fieldName);
    _txtDescription->setText(LOGIN_DATA_REQUIRED[index].description);
    // Frames count from 1 and steps from 0, so GENDER_STEP, index 1, shows frame 2.
    _progress->gotoAndStop(static_cast<int>(index) + 1);
    showInput();
    showAnswer();
    _btnBack->setVisible(index != NAME_STEP);
    _btnNext->setVisible(index != EMAIL_STEP);
    _btnRegister->setVisible(index == EMAIL_STEP);
    refreshButtons();
}

void ViewModalRegister::showInput() {
    const Answer answer = LOGIN_DATA_REQUIRED[_currentStep].answer;
    _genderSelect->setVisible(answer == Answer::Gender);
    maleCheck->setVisible(answer == Answer::Gender);
    femaleCheck->setVisible(answer == Answer::Gender);
    _txtDataBG->setVisible(answer != Answer::Gender);
    input->setVisible(answer != Answer::Gender);
    input->setDisplayAsPassword(answer == Answer::Password);
    input->setMaxChars(answer == Answer::Password ? MAX_PASSWORD_LENGTH : 0);
}

void ViewModalRegister::showAnswer() {
    // Looking up a question not yet answered adds an empty entry, which leaves the input blank.
    input->setText(_loginDataEntered[LOGIN_DATA_REQUIRED[_currentStep].fieldName]);
    // Without a stored gender the ticks stay as they are.
    if (const std::string& chosen = _loginDataEntered[DATA_GENDER]; !chosen.empty())
        setGender(chosen);
}

bool ViewModalRegister::isAnswered() const {
    switch (LOGIN_DATA_REQUIRED[_currentStep].answer) {
    case Answer::Gender: return !gender().empty();
    // Blanks count in a password, whereas a name or an email of nothing but blanks is no answer.
    case Answer::Password: return input->length() > 0;
    default: return !text::removeWhitespace(input->text()).empty();
    }
}

void ViewModalRegister::refreshButtons() {
    _btnNext->setActive(isAnswered());
    _btnRegister->setActive(isAnswered());
}

void ViewModalRegister::storeAnswer() {
    const Step& step = LOGIN_DATA_REQUIRED[_currentStep];
    _loginDataEntered[step.fieldName] = step.answer == Answer::Gender ? std::string(gender()) : input->text();
}

void ViewModalRegister::back() {
    storeAnswer();
    // There is no lower bound here. Hiding the button on the first step is what keeps the index
    // from dropping below zero.
    goToStep(_currentStep - 1);
}

void ViewModalRegister::next() {
    storeAnswer();
    // The upper end is kept in the same way: the last step hides this button, and Enter submits
    // there instead.
    goToStep(_currentStep + 1);
}

void ViewModalRegister::onEnter() {
    if (_currentStep == EMAIL_STEP)
        submit();
    else if (isAnswered())
        next();
}

void ViewModalRegister::submit() {
    storeAnswer();
    auto& entered = _loginDataEntered;
    // Caught before anything is sent, but handled like a refusal by the server, so the player
    // returns to the password step.
    if (entered[DATA_PASSWORD_1] != entered[DATA_PASSWORD_2])
        return onRefused(PASSWORDS_DIFFER);
    showRegistering(entered[DATA_USERNAME]);
    _sent = {text::removeWhitespace(entered[DATA_USERNAME]), entered[DATA_PASSWORD_1]};
    // The insertion fails if the same name and password are already unsettled, and that marks this
    // as a repeat. As the name is stored without blanks, "Don Vito" and "DonVito" count as the
    // same.
    _sentBefore = !_unsettled.insert(_sent).second;
    send("Mobile.register",
         {loginCredential(_sent.name), loginCredential(_sent.password), loginCredential(entered[DATA_PASSWORD_2]),
          text::removeWhitespace(entered[DATA_EMAIL]), entered[DATA_GENDER]});
}

void ViewModalRegister::send(std::string_view method, const Value::List& arguments) {
    // Overwrites the previous id, so a late reply to an earlier request is ignored.
    _awaited = corvaneApp->amfLoader->callMethodWith(method, arguments)->requestID;
}

// Only the reply to what the form sent last, and only while the player waits for it: see SessionFence.
void ViewModalRegister::onReply(const AMFLoaderEvent& reply) {
    if (reply.requestID != _awaited)
        return;
    // Must come before the branches below: onTaken sends a new request and stores its id here, and
    // clearing afterwards would lose it.
    _awaited.clear();
    const auto error = firstErrorOf(reply);
    if (!error)
        return onRegistered(reply.params["session"].toText());
    if (reply.methodCalled == "init")
        return onSignInRefused(*error);
    // Suppose the reply to a first registration is lost and the player submits the same answers
    // again. The name is now taken and _sentBefore is true, so a sign-in is tried before the
    // player is told anything.
    if (*error == NAME_TAKEN && _sentBefore)
        return onTaken();
    // A refusal made no account. One sent before with the same answers still may have.
    if (!_sentBefore)
        _unsettled.erase(_sent);
    hideLoading();
    onRefused(*error);
}

// The account may be the one that these answers made before, whose reply never reached the player. The overlay stays
// up for the sign-in.
void ViewModalRegister::onTaken() {
    send("Mobile.init", {loginCredential(_sent.name), loginCredential(_sent.password)});
}

// The name is somebody else's, or goes with another password: for this player it is taken.
void ViewModalRegister::onSignInRefused(const std::string& error) {
    hideLoading();
    // A wrong login settles the matter. After any other error the answers stay unsettled, so that
    // another try can still sign in with them.
    if (error == WRONG_LOGIN)
        _unsettled.erase(_sent);
    onRefused(error == WRONG_LOGIN ? NAME_TAKEN : error);
}

void ViewModalRegister::onRefused(const std::string& error) {
    if (error == "Banned users cannot create accounts!")
        return interruptWith("Banned users cannot create accounts");
    if (error == PASSWORDS_DIFFER) {
        // Without this, showAnswer would fill both steps in again with the passwords that did not
        // match.
        _loginDataEntered.erase(DATA_PASSWORD_1);
        _loginDataEntered.erase(DATA_PASSWORD_2);
    }
    const auto* correction = std::ranges::find(LOGIN_DATA_ERRORS, error, &Correction::error);
    // An error that the table does not know is flashed as it stands, or as the general text if
    // empty, and the player stays on the current step.
    if (correction == std::end(LOGIN_DATA_ERRORS))
        return showFlashErrorNoMessage(error.empty() ? GENERAL_ERROR : error, FLASH_POSITION);
    showFlashErrorNoMessage(correction->flash, FLASH_POSITION);
    goToStep(correction->step);
}

void ViewModalRegister::onRegistered(const std::string& session) {
    hideMe();
    const auto login = corvaneApp->view<ViewLoginCorvane>();
    corvaneApp->showView(login);
    login->loginSuccess(session);
    // Comes last, to replace the text that loginSuccess has just put on the overlay.
    showLoading("Successfully registered! Logging in...");
}

} // namespace corvane
