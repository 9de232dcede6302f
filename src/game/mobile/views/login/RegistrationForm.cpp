/*
 * Wires up the controls that the registration forms share and turns their events into calls of
 * refreshButtons and onEnter, which the derived forms supply. A form has to call setUp before
 * anything else here, since the ticks and the input are null until then. An error raised through
 * interruptWith hides the form, and closing that error runs reopen.
 */
#include "game/mobile/views/login/RegistrationForm.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/InputField.h"
#include "game/mobile/Tick.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {

void RegistrationForm::setUp(std::string_view symbol, const std::string& inputName) {
    modal = true;
    loadSymbol(symbol);
    fitToScreen();
    txtTitle = child<TextField>("txtTitle");
    child<TapButton>("btnClose")->init(callback(this, &RegistrationForm::hideMe));

    input = InputField::fromArt(*this, inputName);
    input->addEventListener(TextField::CHANGE, this, &RegistrationForm::refreshButtons);

    maleCheck = child<Tick>("maleCheck");
    femaleCheck = child<Tick>("femaleCheck");
    // Each tick's callback carries its own constant, so one handler serves both.
    for (const auto& [tick, choice] :
         {std::pair{maleCheck, SELECTED_GENDER_MALE}, {femaleCheck, SELECTED_GENDER_FEMALE}})
        tick->addEventListener(PointerEvent::CLICK, callback(this, &RegistrationForm::chooseGender, choice));
}

void RegistrationForm::onShow() {
    MobileViewCorvane::onShow();
    Stage::current().addEventListener(KeyboardEvent::KEY_DOWN, this, &RegistrationForm::onKeyDown);
}

void RegistrationForm::onHide() {
    MobileViewCorvane::onHide();
    // Without this, Enter would still reach onEnter while the form is hidden.
    Stage::current().removeEventListeners(this);
    removeErrorNoMessage();
}

void RegistrationForm::onKeyDown(const KeyboardEvent& event) {
    if (event.key == Key::Enter)
        onEnter();
}

std::string_view RegistrationForm::gender() const {
    if (maleCheck->ticked())
        return SELECTED_GENDER_MALE;
    return femaleCheck->ticked() ? SELECTED_GENDER_FEMALE : "";
}

// Each tick is set by its own comparison, so at most one is on, and an empty string clears both.
void RegistrationForm::setGender(std::string_view gender) {
    maleCheck->setTicked(gender == SELECTED_GENDER_MALE);
    femaleCheck->setTicked(gender == SELECTED_GENDER_FEMALE);
}

void RegistrationForm::chooseGender(std::string_view gender) {
    setGender(gender);
    // setGender leaves the buttons alone, so a derived form that calls it directly has to refresh
    // them itself.
    refreshButtons();
}

void RegistrationForm::showRegistering(const std::string& name) {
    showLoading("Attempting to register as " + name + "...");
}

void RegistrationForm::interruptWith(std::string_view error) {
    hideMe();
    corvaneApp->showError(error, callback(this, &RegistrationForm::reopen));
}

void RegistrationForm::reopen() {
    const Value keepEntries = true;
    corvaneApp->showView(refTo(this), true, {keepEntries});
}

} // namespace corvane
