/*
 * Turns the message modal into a question with two buttons, each tied to a stored callback.
 * showConfirmation() stores both callbacks before the inherited showMessage() sets the text, has
 * layOut() place the buttons, and asks for the modal to be shown. A tap on either button goes
 * through closeWith(), which closes first and answers second.
 */
#include "game/mobile/views/ViewModalConfirmation.h"

#include "framework/common/views/ViewManager.h"
#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/TabButton.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Rect CANCEL_BOX{28, 175, 186, 58};
constexpr Rect OKAY_BOX{225, 175, 186, 58};
constexpr double LABEL_SIZE = 30;
constexpr double BUTTON_GAP = 15;

} // namespace

void ViewModalConfirmation::viewInitialized() {
    ViewModalMessage::viewInitialized();
    btnClose->setVisible(false);
    const Callback cancel = callback(this, &ViewModalConfirmation::onCancel);
    const Callback okay = callback(this, &ViewModalConfirmation::onOkay);
    _btnCancel = addChild(TabButton::make("GrayButton", CANCEL_BOX, "CANCEL", cancel, LABEL_SIZE), "btnCancel");
    _btnOkay = addChild(TabButton::make("BlueButton", OKAY_BOX, "OKAY", okay, LABEL_SIZE), "btnOkay");
}

void ViewModalConfirmation::showConfirmation(std::string_view message, Color textColor, Callback onConfirm,
                                             Callback onCancel) {
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    showMessage(message, textColor);
}

// Runs for each new text, so the y in the two boxes is only provisional. Text that ends at 120
// puts the buttons at 135 and makes the frame 135 + 58 + 30 = 223 high.
void ViewModalConfirmation::layOut() {
    const double top = txtMessage->bounds().bottom() + BUTTON_GAP;
    _btnCancel->setY(top);
    _btnOkay->setY(top);
    bg->setHeight(top + OKAY_BOX.height + BOTTOM_MARGIN);
}

void ViewModalConfirmation::onHide() {
    ViewModalMessage::onHide();
    _onConfirm = _onCancel = {};
}

// `answer` is a copy, since closing clears both callbacks.
void ViewModalConfirmation::closeWith(Callback answer) {
    main().popStack();
    answer();
}

} // namespace corvane
