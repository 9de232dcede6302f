/*
 * Holds the steps that message forms have in common: loading the art, checking the text, closing
 * before the call and showing the outcome. A subclass runs setUp() first, since the other methods
 * use the txtMessage that it finds. The reply listener sits on the app's loader and not on the
 * form's visibility, so onReply() also runs for replies to other callers.
 */
#include "game/mobile/views/MessageForm.h"

#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/InputField.h"
#include "platform/data/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {

bool MessageForm::isValidMessage(std::string_view text) {
    return !text::removeWhitespace(text).empty();
}

void MessageForm::setUp(std::string_view symbol) {
    modal = true;
    loadSymbol(symbol);
    setScale(appScale);
    txtMessage = InputField::fromArt(*this, "txtMessage");
    txtMessage->addEventListener(TextField::CHANGE, this, &MessageForm::removeErrorNoMessage);
    child<TapButton>("btnClose")->init(callback(this, &MessageForm::hideMe));
    corvaneApp->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &MessageForm::onReply);
}

void MessageForm::onHide() {
    MobileViewCorvane::onHide();
    removeErrorNoMessage();
}

// Sends nothing itself: true tells the caller that it may now make its call, and false that the
// form is still open with the cursor in the emptied field.
bool MessageForm::closeToSend(std::string_view loadingMessage) {
    if (!isValidMessage(txtMessage->text())) {
        showFlashErrorNoMessage("TYPE A MESSAGE!");
        txtMessage->setText("");
        focusOn(txtMessage);
        return false;
    }
    hideMe();
    showLoading(loadingMessage);
    return true;
}

// Over the window that the form brought back, such as a profile, which the message could not open over.
void MessageForm::showOutcome(const AMFLoaderEvent& reply) {
    if (const Value outcome = reply.params["msg"]; outcome.truthy())
        corvaneApp->showMessageOrFlash(outcome.toText());
}

void MessageForm::focusOn(const Ref<TextField>& field) {
    if (!stage())
        return;
    stage()->setFocus(field);
    // Both ends of the selection lie at the text's length, which puts the cursor behind the last
    // character and selects nothing.
    field->setSelection(field->length(), field->length());
}

} // namespace corvane
