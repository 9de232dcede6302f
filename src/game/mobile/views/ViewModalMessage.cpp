/*
 * Shows one text in a frame that grows with it, and closes on a tap. showMessage() fits the text
 * before layOut() measures it, and only then asks the app to show the modal. The stage listeners
 * live from onShow() to onHide(), and a click closes the modal only if its press also came after
 * showMessage().
 */
#include "game/mobile/views/ViewModalMessage.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/CorvaneApp.h"
#include "game/shared/Texts.h"
#include "game/shared/WrappedText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

/// What is left of the screen's height for the frame and the buttons, however long the text.
constexpr double RESERVED_HEIGHT = 200;

} // namespace

void ViewModalMessage::construct() {
    MobileView::construct();
    modal = true;
    loadSymbol("ViewModalMessage");
    bg = child("bg");
    btnClose = child<TapButton>("btnClose");
    txtMessage = child<TextField>("txtMessage");
    // Kept so that each message is fitted from the designed size, not from what the last one left.
    _fontSize = txtMessage->fontSize();
}

void ViewModalMessage::viewInitialized() {
    setScale(dynamic_cast<CorvaneApp&>(application()).appScale);
    btnClose->init(callback(this, &ViewModalMessage::hideMe));
}

void ViewModalMessage::showMessage(std::string_view message, Color textColor) {
    txtMessage->setTextColor(textColor);
    txtMessage->setHtmlText(withQuotesRestored(message));
    // Dividing by the scale gives the height in the modal's own units: 1600 at scale 2 is 800,
    // which leaves 600 for the text.
    fitWrappedText(*txtMessage, application().appHeight() / scaleY() - RESERVED_HEIGHT, _fontSize);
    layOut();
    _tapBegan = false;
    application().showView(refTo(this));
}

std::string ViewModalMessage::message() const {
    return txtMessage->text();
}

void ViewModalMessage::layOut() {
    bg->setHeight(txtMessage->bounds().bottom() + BOTTOM_MARGIN);
}

void ViewModalMessage::onShow() {
    Stage::current().addEventListener(PointerEvent::PRESS, this, &ViewModalMessage::onStagePress);
    Stage::current().addEventListener(PointerEvent::CLICK, this, &ViewModalMessage::onStageClick);
}

void ViewModalMessage::onHide() {
    Stage::current().removeEventListeners(this);
    _onClose = {};
}

void ViewModalMessage::onStageClick() {
    if (_tapBegan)
        hideMe();
}

void ViewModalMessage::hideMe() {
    // Copied first, because hiding leads to onHide(), which clears the field.
    const Callback onClose = _onClose;
    MobileView::hideMe();
    onClose();
}

} // namespace corvane
