/*
 * Fills a mail row from a record and lets callers put up to two action buttons on its right side.
 * construct() runs the createButtons() hook before init() has read a record; init() then sets the
 * heading, message, background and portrait. The custom buttons take their place from the
 * background's width, so they depend on what init() has set up.
 */
#include "game/mobile/views/mail/MailDisplayObject.h"

#include "game/mobile/TabButton.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Point EMPTY_FRAME_POSITION{12, 9};
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 45;
constexpr double BUTTON_MARGIN = 12;
constexpr double FIRST_BUTTON_Y = 10;
constexpr double SECOND_BUTTON_Y = 50;
constexpr double HEIGHT_WITH_TWO_BUTTONS = 100;

} // namespace

void MailDisplayObject::construct() {
    MailRow::construct();
    createButtons();
}

void MailDisplayObject::init(std::string_view /*sessionID*/, const Value& record, const Ref<ImageLoader>& loader,
                             int index) {
    // Set before createAvatar(), which loads the portrait through it.
    imageLoader = loader;
    readMail(record, record["sender"]);
    setHeading(playerName, age());
    txtMessage->setText(message);
    addBackground(index);
    // Gang mail gets an empty frame, and init() then leaves `avatar` unset.
    if (gangMail)
        addChild(createWithSymbol("MailPortraitBG"))->setPosition(EMPTY_FRAME_POSITION);
    else
        createAvatar(record["sender"]);
}

void MailDisplayObject::createAvatar(const Value& player) {
    avatar = addPortrait(imageLoader, player);
}

void MailDisplayObject::addCustomButton1(std::string_view label, Callback onClick, bool isBlue) {
    removeChild(customButton1);
    customButton1 = addChild(TabButton::make(isBlue ? "BlueButton" : "RedButton", customButtonBox(FIRST_BUTTON_Y),
                                             label, std::move(onClick)));
}

void MailDisplayObject::addCustomButton2(std::string_view label, Callback onClick, bool isBlue) {
    removeChild(customButton2);
    customButton2 = addChild(TabButton::make(isBlue ? "BlueButton" : "GrayButton", customButtonBox(SECOND_BUTTON_Y),
                                             label, std::move(onClick)));
    // The second button ends at 50 + 45 = 95, which a height of 100 still holds.
    bg->setHeight(HEIGHT_WITH_TWO_BUTTONS);
}

Rect MailDisplayObject::customButtonBox(double y) const {
    // On a background 480 wide, the left edge is 480 - 100 - 12 = 368.
    return {bg->width() - BUTTON_WIDTH - BUTTON_MARGIN, y, BUTTON_WIDTH, BUTTON_HEIGHT};
}

} // namespace corvane
