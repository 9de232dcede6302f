/*
 * Runs one mail form in two modes: a reply to a known player id, and a mail to a name typed in.
 * Both go through open(), which locks or frees the recipient field, gives the SEND button the
 * action for that mode and shows the form. That action hands its remote method and recipient to
 * send(), which takes the message from the field.
 */
#include "game/mobile/views/mail/ViewModalMailForm.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/InputField.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr TabButton::Size BUTTON_SIZE{130, 42, 20};
/// Below what the server takes in any script, so that no mail is lost for its length.
constexpr std::size_t MAX_MESSAGE_LENGTH = 4000;

} // namespace

void ViewModalMailForm::viewInitialized() {
    MessageForm::viewInitialized();
    setUp("ViewModalMailForm");
    txtMessage->setMaxChars(MAX_MESSAGE_LENGTH);
    _txtRecipient = InputField::fromArt(*this, "txtRecipient");
    TabButton::fromArt(*this, "btnCancel", BUTTON_SIZE, "CANCEL", callback(this, &ViewModalMailForm::hideMe));
    // Has no action yet; open() sets the one that fits the mode at each use.
    _btnSend = TabButton::fromArt(*this, "btnSend", BUTTON_SIZE, "SEND", {});
}

void ViewModalMailForm::replyToMail(int recipientID, std::string_view recipientName) {
    _recipientID = recipientID;
    open(recipientName, false, callback(this, &ViewModalMailForm::sendMail));
    focusOn(txtMessage);
}

void ViewModalMailForm::composeMail(std::string_view recipientName, std::string_view message) {
    open(recipientName, true, callback(this, &ViewModalMailForm::sendMailToName));
    // Comes after open(), because onShow() empties this field and a text set earlier would be
    // lost.
    txtMessage->setText(message);
    focusOn(_txtRecipient);
}

void ViewModalMailForm::open(std::string_view recipientName, bool recipientIsTyped, Callback onSend) {
    _txtRecipient->setMouseEnabled(recipientIsTyped);
    // Or the Tab key would still reach it.
    _txtRecipient->setInput(recipientIsTyped);
    // In a reply the name is only for show, since sendMail() sends `_recipientID`.
    _txtRecipient->setText(recipientName);
    child("txtRecipientBG")->setVisible(recipientIsTyped);
    _btnSend->setCallBack(std::move(onSend));
    corvaneApp->showView(refTo(this));
}

void ViewModalMailForm::onShow() {
    MessageForm::onShow();
    txtMessage->setText("");
}

void ViewModalMailForm::onHide() {
    MessageForm::onHide();
    showReferredWindow();
}

void ViewModalMailForm::sendMailToName() {
    send("Mobile.sendMailToName", _txtRecipient->text());
}

void ViewModalMailForm::send(std::string_view method, const Value& recipient) {
    // No call is made when closeToSend() returns false.
    if (closeToSend("Sending mail..."))
        corvaneApp->amfLoader->callMethod(method, user->sessionID, recipient, txtMessage->text());
}

void ViewModalMailForm::onReply(const AMFLoaderEvent& reply) {
    // A reply is named without the "Mobile." prefix that the call carries, so the test is against
    // the bare name.
    if (reply.methodCalled != "sendMail")
        return;
    // Only a refusal gets past this point; with an empty error list it is reported as NOT_SENT.
    if (reply.success)
        return showOutcome(reply);
    // Over the profile a white flash is good news, and the mail would look sent.
    corvaneApp->showMessageOrFlash(reply.errors.empty() ? NOT_SENT : reply.errorString,
                                   corvaneApp->activeModal() ? CorvaneErrorEvent::MESSAGE_COLOR_ERROR
                                                             : CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
}

} // namespace corvane
