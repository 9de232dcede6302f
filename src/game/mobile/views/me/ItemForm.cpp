/*
 * Carries a form from its fields through one remote call to a closing message. Each edit runs
 * isValidFields(), which switches the button; a tap goes to the subclass's submit(), which is
 * expected to make the call with send(). The form listens to the loader only while it is shown,
 * and picks out the reply by the method name given at construction. A reply and a lost connection
 * both end in closeWith().
 */
#include "game/mobile/views/me/ItemForm.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallMonitor.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/InputField.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double BUTTON_WIDTH = 252;
constexpr double BUTTON_HEIGHT = 77;
// Ten digits reach 9999999999, too much for a 32-bit int; the double from amountIn() holds it
// exactly.
constexpr std::size_t MAX_DIGITS = 10;

} // namespace

void ItemForm::createButton(std::string_view name, std::string_view label, double labelSize) {
    _button = TabButton::fromArt(*this, name, {BUTTON_WIDTH, BUTTON_HEIGHT, labelSize}, label,
                                 callback(this, &ItemForm::onButtonClicked));
    // Inactive until an edit leaves the fields valid.
    _button->setActive(false);
}

Ref<TextField> ItemForm::addField(const std::string& name) {
    auto field = InputField::fromArt(*this, name);
    // Counts up before use, so the first field added gets tab index 1 and the second 2.
    field->setTabIndex(++_fieldCount);
    field->addEventListener(TextField::CHANGE, this, &ItemForm::onFieldUpdate);
    return field;
}

Ref<TextField> ItemForm::addDigitsField(const std::string& name) {
    auto field = addField(name);
    field->setAllowedCharacters("0-9");
    field->setMaxChars(MAX_DIGITS);
    return field;
}

double ItemForm::amountIn(const Ref<TextField>& field) {
    return amountOf(field->text());
}

void ItemForm::focusAndSelect(const Ref<TextField>& field) {
    Stage::current().setFocus(field);
    field->selectAll();
}

void ItemForm::onShow() {
    ItemModal::onShow();
    corvaneApp->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ItemForm::onAMFData);
}

void ItemForm::onHide() {
    ItemModal::onHide();
    // Pairs with onShow(); without it a late reply would still reach a hidden form.
    corvaneApp->amfLoader->removeEventListeners(this);
    removeErrorNoMessage();
}

void ItemForm::onFieldUpdate() {
    // Needs the button, so createButton() must have run before a field can change.
    _button->setActive(isValidFields());
}

std::string ItemForm::fullMethod() const {
    return "Mobile." + _method;
}

// The overlay alone is not enough against a second tap: the reply to another call can take it away.
void ItemForm::onButtonClicked() {
    // Calls on their way are listed under the full name with "Mobile." in front, while onAMFData()
    // compares the bare name.
    const auto isOurs = [method = fullMethod()](const auto& request) { return request->method == method; };
    if (std::ranges::none_of(corvaneApp->amfLoader->awaitedCalls(), isOurs))
        submit();
}

void ItemForm::send(std::string_view loadingText, Value::List params) {
    sendAction(loadingText, fullMethod(), std::move(params));
}

void ItemForm::onAMFData(const AMFLoaderEvent& reply) {
    if (reply.methodCalled != _method)
        return;
    hideLoading();
    closeWith(outcomeOf(reply));
}

void ItemForm::onActionLost() {
    hideLoading();
    closeWith({std::string(CallMonitor::CONNECTION_ERROR), CorvaneErrorEvent::MESSAGE_COLOR_ERROR});
}

void ItemForm::closeWith(const Outcome& outcome) {
    hideMe();
    // An outcome without text closes the form silently.
    if (!outcome.text.empty())
        corvaneApp->view<ViewModalMessage>()->showMessage(outcome.text, outcome.color);
}

} // namespace corvane
