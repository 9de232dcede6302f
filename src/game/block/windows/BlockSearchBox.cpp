/*
 * Runs a one-line search field whose alpha tells typed text from the placeholder: below 1 the
 * field holds the prompt, at 1 it holds the player's own input. `construct()` wires the buttons,
 * lays them out and ends hidden. `show()` then attaches the field's listeners and `hide()`
 * detaches them, so focus and key handling run only between the two. Closing is only requested:
 * the button and Escape raise EVENT_HIDE, and whoever listens has to call `hide()`.
 */
#include "game/block/windows/BlockSearchBox.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/block/events/BlockSearchEvent.h"
#include "platform/data/Text.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr std::string_view PLACEHOLDER = "Search by name...";
constexpr std::size_t MAX_NAME_LENGTH = 25;
constexpr double INACTIVE_ALPHA = 0.7;
constexpr double LEFT_EMPTY_ALPHA = 0.5;
constexpr double GAP = 5;

} // namespace

void BlockSearchBox::construct() {
    Sprite::construct();
    loadSymbol("BlockSearchBox");
    _txtSearch = child<TextField>("txtSearch");
    _txtSearch->setAllowedCharacters("-a-zA-Z0-9_");
    _txtSearch->setMaxChars(MAX_NAME_LENGTH);
    child<TapButton>("btnSearchGo")->init(callback(this, &BlockSearchBox::search));
    child<TapButton>("btnCloseSearch")->init(callback(this, &BlockSearchBox::askToHide));
    layOut();
    hide();
    setCacheAsBitmap(true);
}

// The field takes what the buttons leave. With bounds 400 wide, a close button of 40 and a go
// button of 60, it gets 400 - 40 - 60 - 15 = 285 at x 45. The background then spans 40 to 335, one
// gap short of the go button at 340.
void BlockSearchBox::layOut() {
    setPosition(_searchBounds.topLeft());
    const auto place = [this](DisplayObject& object, double x) {
        object.setPosition(x, (_searchBounds.height - object.height()) / 2);
    };
    const auto btnClose = child("btnCloseSearch");
    const auto btnGo = child("btnSearchGo");
    const auto bg = child("bg");
    place(*btnClose, 0);
    place(*btnGo, _searchBounds.width - btnGo->width());
    _txtSearch->setWidth(_searchBounds.width - btnClose->width() - btnGo->width() - 3 * GAP);
    place(*_txtSearch, btnClose->width() + GAP);
    // Derived from the field's final width and position, so the field has to be sized and placed
    // first.
    bg->setWidth(_txtSearch->width() + 2 * GAP);
    place(*bg, _txtSearch->x() - GAP);
}

void BlockSearchBox::show() {
    _txtSearch->addEventListener(TextField::FOCUS_IN, this, &BlockSearchBox::onFocusIn);
    _txtSearch->addEventListener(TextField::FOCUS_OUT, this, &BlockSearchBox::onFocusOut);
    _txtSearch->addEventListener(KeyboardEvent::KEY_DOWN, this, &BlockSearchBox::onKeyDown);
    setVisible(true);
    // Comes after the listeners are attached, so that `onFocusIn()` hears it and clears the
    // placeholder.
    Stage::current().setFocus(_txtSearch);
}

void BlockSearchBox::hide() {
    // Has to precede the loss of focus below, or `onFocusOut()` would run in the middle of hiding.
    _txtSearch->removeEventListeners(this);
    if (Stage::current().focus() == _txtSearch)
        Stage::current().setFocus(nullptr);
    showPlaceholder(INACTIVE_ALPHA);
    setVisible(false);
}

void BlockSearchBox::showPlaceholder(double alpha) {
    _txtSearch->setText(PLACEHOLDER);
    _txtSearch->setAlpha(alpha);
}

void BlockSearchBox::onFocusIn() {
    if (_txtSearch->text() == PLACEHOLDER)
        _txtSearch->setText("");
    _txtSearch->setAlpha(1);
}

void BlockSearchBox::onFocusOut() {
    // A press on the search button takes the focus before it searches, and that is not leaving the field.
    if (_txtSearch->length() == 0 && !child("btnSearchGo")->bounds().contains(pointerPosition()))
        showPlaceholder(LEFT_EMPTY_ALPHA);
}

void BlockSearchBox::onKeyDown(KeyboardEvent& event) {
    if (event.key == Key::Enter) {
        search();
    } else if (event.key == Key::Escape) {
        event.preventDefault();
        askToHide();
    }
}

// Whitespace goes from the field itself, so the player sees the name that was sent. A focused
// field is at full alpha even when empty, so listeners can receive an empty name.
void BlockSearchBox::search() {
    // A faint field holds the placeholder.
    if (_txtSearch->alpha() < 1)
        return;
    _txtSearch->setText(text::removeWhitespace(_txtSearch->text()));
    dispatchEvent(BlockSearchEvent(_txtSearch->text()));
}

} // namespace corvane
