/*
 * Puts a text on a translucent box, wraps it if it is wider than its room, and fades it in and out
 * twice before it leaves its parent. The steps in construct() depend on their order: the box is
 * drawn from the bounds of the text field, so the text must be set and wrapped before that.
 */
#include "game/mobile/views/ErrorFlash.h"

#include "game/shared/WrappedText.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double PADDING = 10;
constexpr double MAX_TEXT_HEIGHT = 90;
constexpr Fill BACKING{.color = 0x000000, .alpha = 0.75};
constexpr double FADE_SECONDS = 0.4;
constexpr double HOLD_SECONDS = 1;

} // namespace

void ErrorFlash::construct() {
    loadSymbol("ErrorFlash");
    setTouchable(false);
    const auto txtError = child<TextField>("txtError");
    txtError->setText(_text);
    txtError->setTextColor(_textColor);
    fitIntoRoom(*txtError);
    graphics().drawRect(txtError->bounds().grown(PADDING), BACKING);
    blink();
}

void ErrorFlash::fitIntoRoom(TextField& field) const {
    // The padding comes off both sides: a room of 300 leaves 280 for the text. With a room of 20
    // or less there is no width to wrap to, so the text stays as it is.
    const double maxWidth = _room - 2 * PADDING;
    if (field.width() <= maxWidth || maxWidth <= 0)
        return;
    field.setWordWrap(true);
    field.setWidth(maxWidth);
    fitWrappedText(field, MAX_TEXT_HEIGHT, field.fontSize());
    // The backing hugs the longest line, not the room that the lines were broken for.
    field.setWidth(std::ceil(field.textWidth()) + 2 * TextField::GUTTER);
}

void ErrorFlash::blink() {
    setAlpha(0);
    Tween(refTo(this))
        .to({.alpha = 1}, FADE_SECONDS, ease::strongOut)
        .to({.alpha = 0}, FADE_SECONDS, ease::strongIn)
        .to({.alpha = 1}, FADE_SECONDS, ease::strongOut)
        .wait(HOLD_SECONDS)
        .to({.alpha = 0}, FADE_SECONDS, ease::strongIn)
        .onComplete(callback(this, &ErrorFlash::removeFromParent));
}

} // namespace corvane
