/*
 * Keeps a title fitted between an optional back button on the left and an optional action button
 * on the right. Every change of text or button ends in `fitTitle()`, which works out the room from
 * the buttons present at that moment.
 */
#include "game/mobile/CVHeader.h"

#include "framework/mobile/ui/TapButton.h"
#include "framework/mobile/ui/TapSprite.h"
#include "framework/utils/ManipulateTextField.h"
#include "game/mobile/TabButton.h"
#include "game/shared/AbridgedText.h"
#include "platform/display/Artwork.h"
#include "platform/display/TextField.h"

namespace corvane {

namespace {
constexpr Rect ACTION_BUTTON{351, 0, 117, 39};
constexpr Point BACK_BUTTON{9, 0};
constexpr double BACK_BUTTON_GAP = 10;

constexpr double TITLE_X = 11;
constexpr double TITLE_WIDTH = 450;
constexpr double TITLE_MARGIN = 5;
constexpr double TITLE_SIZE = 24;
constexpr double TITLE_BASELINE = 26;
/// The share of the field's height that lies above the baseline.
constexpr double TITLE_ASCENT = 0.8;
} // namespace

void CVHeader::construct() {
    Sprite::construct();
    loadSymbol("CVHeader");
    _txtHeader = child<TextField>("txtHeader");
    _txtHeader->setAutoSize(TextField::AutoSize::Left);
    // Lets a tap on the title reach the bar beneath it.
    _txtHeader->setMouseEnabled(false);

    const auto bg = createWithSymbol<Artwork>("HeaderBitmap");
    const auto btnReset = create<TapSprite>(bg->width(), bg->height(), 0, 0, callback(this, &CVHeader::onResetTapped));
    addChildAt(bg, 0);
    // Inserted at 0 after the background, so it lies below it, and both lie below the title and
    // the buttons added later.
    addChildAt(btnReset, 0);
}

void CVHeader::setHeaderText(std::string_view text) {
    _txtHeader->setText(text);
    fitTitle();
}

void CVHeader::addHeaderBtn(std::string_view label, Callback onClick) {
    // Takes off the previous button, so a repeated call replaces it.
    removeChild(_btnHeader);
    _btnHeader = addChild(TabButton::make("BlueButton", ACTION_BUTTON, label, std::move(onClick)), "btnHeader");
    fitTitle();
}

void CVHeader::addBackButton(Callback onClick) {
    removeChild(_btnBack);
    _btnBack = addChild(createWithSymbol<TapButton>("RedBackButton"), "btnBack");
    _btnBack->setPosition(BACK_BUTTON);
    _btnBack->init(std::move(onClick));
    fitTitle();
}

// With no buttons the room is 450 - 5 = 445, and an action button cuts it to 328. A back button 40
// wide moves the title to 9 + 40 + 10 = 59 and takes that much too, leaving 269 beside an action
// button.
void CVHeader::fitTitle() {
    const double x = _btnBack ? _btnBack->x() + _btnBack->width() + BACK_BUTTON_GAP : TITLE_X;
    const double taken = (_btnBack ? x : 0) + (_btnHeader ? ACTION_BUTTON.width : 0);
    const double room = TITLE_WIDTH - taken - TITLE_MARGIN;
    ManipulateTextField::resizeMaxText(_txtHeader, room, TITLE_SIZE);
    // A title may hold a player's name, which can be too long at any size.
    setAbridgedText(*_txtHeader, _txtHeader->text(), room);
    // Uses the height after fitting, so titles of different sizes share a baseline: a field 30
    // high goes to 26 - 24 = 2.
    _txtHeader->setPosition(x, TITLE_BASELINE - TITLE_ASCENT * _txtHeader->height());
}

} // namespace corvane
