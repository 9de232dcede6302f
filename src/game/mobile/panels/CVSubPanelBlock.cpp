/*
 * Asks the server whether the block can be opened, then shows either the button that leads there
 * or the reason it is closed. Each show sends the INIT request, whose reply passes through
 * errorOf() to showStatus(). The button is made on the first show and kept for later ones. A tap
 * only dispatches an event, which leaves the opening to its listeners.
 */
#include "game/mobile/panels/CVSubPanelBlock.h"

#include "framework/mobile/core/MobileApplicationDevice.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/events/CorvaneBlockEvent.h"
#include "game/mobile/views/places/block/BlockService.h"
#include "game/shared/Replies.h"
#include "game/shared/WrappedText.h"
#include "platform/data/Text.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

struct ButtonLayout {
    Rect box;
    double textSize;
};

constexpr ButtonLayout USUAL_BUTTON{{114, 369, 250, 65}, 35};
constexpr ButtonLayout LARGE_BUTTON{{167, 359, 300, 80}, 40};
constexpr double STATUS_HEIGHT = 180;
constexpr double STATUS_SIZE = 22;

// Tries the status message first, then the reply's error string, and falls back on the fixed
// sentence when neither has anything to say.
std::string reasonForClosure(const AMFLoaderEvent& reply) {
    if (const Value message = reply.params["status"]["msg"]; message.truthy())
        return message.toText();
    return reply.errorString.empty() ? "An unknow error has occurred. Please try again later." : reply.errorString;
}

/// Why the block cannot be opened; none when it can.
std::optional<std::string> errorOf(const AMFLoaderEvent& reply) {
    // Tested before the ordinary errors, so a disabled block counts as closed even if the reply
    // reports no other failure.
    if (reply.params["status"]["disabled"].looselyEquals(true))
        return reasonForClosure(reply);
    return errorsByOutcomeOf(reply);
}

} // namespace

void CVSubPanelBlock::construct() {
    CVPanel::construct();
    panelName = TAB_NAME;
    _block = addChild(createWithSymbol("CVMobileBlock"), "block");
    _txtStatus = _block->child<TextField>("txtStatus");
    _txtStatus->setText("");
    _block->setCacheAsBitmap(true);
}

void CVSubPanelBlock::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    // showStatus() dereferences the button, so it has to exist before the INIT request can be
    // answered.
    if (!_btnEdit)
        createButton();
    _initialLoading = true;
    callWithLoading("Loading...", BlockService::INIT, sessionID(), true);
}

void CVSubPanelBlock::createButton() {
    const bool large = appDevice == MobileApplicationDevice::IPHONE || appDevice == MobileApplicationDevice::IPAD;
    const auto [box, textSize] = large ? LARGE_BUTTON : USUAL_BUTTON;
    const auto onClick = callback(this, &CVSubPanelBlock::onEditClicked);
    _btnEdit = addChild(TabButton::make("BlueButton", box, "GO TO BLOCK", onClick, textSize), "btnEdit");
}

void CVSubPanelBlock::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == BlockService::INIT) {
        hideLoading();
        showStatus(errorOf(reply));
    } else if (text::contains(reply.methodCalled, BlockService::PREFIX) && std::exchange(_initialLoading, false)) {
        // The first other block reply after a show clears the flag and closes the loading box;
        // later ones find it false and leave the box alone. The flag is exchanged only after the
        // prefix has matched, so unrelated replies do not use it up.
        hideLoading();
    }
}

void CVSubPanelBlock::showStatus(const std::optional<std::string>& error) {
    if (error) {
        _txtStatus->setHtmlText("<font color=\"#FFCC00\">ERROR LOADING YOUR BLOCK</font><br><br>" + *error);
        fitWrappedText(*_txtStatus, STATUS_HEIGHT, STATUS_SIZE);
    }
    // Text and background appear together and the button takes the opposite state. Without an
    // error the old text is not cleared, merely hidden.
    _txtStatus->setVisible(error.has_value());
    _block->child("statusBG")->setVisible(error.has_value());
    _btnEdit->setVisible(!error);
}

void CVSubPanelBlock::onEditClicked() {
    dispatchEvent(CorvaneBlockEvent(CorvaneBlockEvent::EVENT_EDIT_BLOCK));
}

} // namespace corvane
