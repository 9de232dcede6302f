/*
 * Lets someone who has come in through Facebook confirm a name and a gender and then sends the
 * registration. The login view calls setRegisterData before it shows the form. A copy of the
 * profile is kept, because its id and email go out with the answers in submit.
 */
#include "game/mobile/views/login/ViewModalFacebookRegister.h"

#include "framework/utils/AMFLoader.h"
#include "framework/utils/ManipulateTextField.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/Tick.h"
#include "game/mobile/views/login/LoginCredential.h"
#include "platform/data/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr TabButton::Size REGISTER_SIZE{270, 76, 45};
constexpr double TITLE_WIDTH = 415;
constexpr double TITLE_SIZE = 24;
constexpr Point NAME_FLASH_OFFSET{49, 2};
constexpr Point GENDER_FLASH_OFFSET{-50, 2};

} // namespace

void ViewModalFacebookRegister::viewInitialized() {
    RegistrationForm::viewInitialized();
    setUp("ViewModalFacebookRegister", "txtUsername");
    input->setMaxChars(MAX_NAME_LENGTH);
    input->setTabIndex(1);
    _btnRegister = TabButton::fromArt(*this, "btnRegister", REGISTER_SIZE, "REGISTER",
                                      callback(this, &ViewModalFacebookRegister::submit));
}

void ViewModalFacebookRegister::setRegisterData(const SocialProfile& profile) {
    _profile = profile;
    // Blanks go before the cut, so they use up none of the allowed length: "John Smith" is offered
    // as "JohnSmith".
    input->setText(text::slice(text::removeWhitespace(profile.name), 0, MAX_NAME_LENGTH));
    const std::string stated = text::toLower(profile.gender);
    // Any other stated gender, or none, selects nothing, and the button stays inactive until the
    // player chooses.
    setGender(stated == "male" ? SELECTED_GENDER_MALE : stated == "female" ? SELECTED_GENDER_FEMALE : "");
}

void ViewModalFacebookRegister::onShow() {
    RegistrationForm::onShow();
    txtTitle->setText("Register for Corvane via Facebook");
    ManipulateTextField::resizeMaxText(txtTitle, TITLE_WIDTH, TITLE_SIZE);
    refreshButtons();
}

bool ViewModalFacebookRegister::hasName() const {
    return !text::removeWhitespace(input->text()).empty();
}

void ViewModalFacebookRegister::refreshButtons() {
    _btnRegister->setActive(hasName() && !gender().empty());
}

void ViewModalFacebookRegister::askForName() {
    showFlashErrorNoMessage("Please enter a username", input->position() + NAME_FLASH_OFFSET);
    // The text may consist of blanks, which hasName does not count as a name.
    input->setText("");
    Stage::current().setFocus(input);
}

void ViewModalFacebookRegister::submit() {
    // Enter calls submit directly, past the inactive button, so both answers are checked again
    // here.
    if (!hasName())
        return askForName();
    if (gender().empty())
        return showFlashErrorNoMessage("Please select a gender", maleCheck->position() + GENDER_FLASH_OFFSET);
    showRegistering(input->text());
    corvaneApp->amfLoader->callMethod("Mobile.facebookRegister", _profile.id, _profile.email, input->text(), gender());
    corvaneApp->logAnalyticEvent("Facebook Registration Submitted");
}

} // namespace corvane
