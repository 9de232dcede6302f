/*
 * Lets the player write a shout of at most 115 characters and sends it for the gang given when the
 * form was opened. composeShout() stores that gang and fills the field, and the button and the
 * Enter key both end in sendShout(). The answer comes back through onReply().
 */
#include "game/mobile/views/shoutbox/ViewModalShoutboxForm.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr TabButton::Size SEND_SIZE{150, 50, 24};

} // namespace

void ViewModalShoutboxForm::viewInitialized() {
    MessageForm::viewInitialized();
    setUp("ViewModalShoutboxForm");
    _txtCharsLeft = child<TextField>("txtCharsLeft");
    txtMessage->setMaxChars(MAX_CHARS);
    // A closed form is off the stage, so its field hears nothing.
    txtMessage->addEventListener(TextField::CHANGE, this, &ViewModalShoutboxForm::updateCharsLeft);
    txtMessage->addEventListener(KeyboardEvent::KEY_DOWN, this, &ViewModalShoutboxForm::onKeyDown);
    TabButton::fromArt(*this, "btnSend", SEND_SIZE, "SHOUT", callback(this, &ViewModalShoutboxForm::sendShout));
}

void ViewModalShoutboxForm::composeShout(int gangID, std::string_view message) {
    _gangID = gangID;
    txtMessage->setText(message);
    updateCharsLeft();
    corvaneApp->showView(refTo(this));
    focusOn(txtMessage);
}

void ViewModalShoutboxForm::updateCharsLeft() {
    // The length is made signed before the subtraction, so a text over the limit would count below
    // zero instead of wrapping round. 15 characters give "100 chars left".
    _txtCharsLeft->setText(std::to_string(MAX_CHARS - static_cast<int>(txtMessage->length())) + " chars left");
}

void ViewModalShoutboxForm::onKeyDown(KeyboardEvent& event) {
    if (event.key != Key::Enter)
        return;
    // Enter serves as the send key here, so its default action is cancelled.
    event.preventDefault();
    sendShout();
}

void ViewModalShoutboxForm::sendShout() {
    // The call is made only if closeToSend() returns true. Otherwise the counter is worked out
    // again from the field as it then stands.
    if (closeToSend("Sending shout..."))
        corvaneApp->amfLoader->callMethod("Mobile.sendShout", user->sessionID, txtMessage->text(), _gangID);
    else
        updateCharsLeft();
}

// At the flood limit the shoutbox has just opened this form again, so the message does not appear.
void ViewModalShoutboxForm::onReply(const AMFLoaderEvent& reply) {
    // Replies to other methods are ignored. The name is compared without the "Mobile." prefix that
    // the call carries.
    if (reply.methodCalled != "sendShout")
        return;
    if (reply.success)
        showOutcome(reply);
    else
        corvaneApp->showMessageWithCloseFunction(reply.errors.empty() ? "Your shout could not be sent."
                                                                      : reply.errorString);
}

} // namespace corvane
