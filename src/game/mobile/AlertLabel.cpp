/*
 * Fits a badge's background to its text and keeps it centred on x 0.
 */
#include "game/mobile/AlertLabel.h"

#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr double PADDING = 4;
} // namespace

void AlertLabel::construct() {
    Sprite::construct();
    loadSymbol("AlertLabel");
    _txtLabel = child<TextField>("txtLabel");
    _bg = child("bg");
    // Taken before any text resizes the background, as the lower limit for later widths.
    _narrowest = _bg->width();
    setTouchable(false);
    setVisible(false);
}

void AlertLabel::setText(std::string_view text) {
    _txtLabel->setText(text);
    // Text 30 wide needs 38, placed at -19.
    _bg->setWidth(std::max(_narrowest, _txtLabel->width() + 2 * PADDING));
    _bg->setX(-_bg->width() / 2);
    setVisible(!text.empty() && text != " ");
}

} // namespace corvane
