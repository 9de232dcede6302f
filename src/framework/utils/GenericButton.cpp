/*
 * Moves the button's art between its frames as the pointer events come in. construct() adds the
 * listeners on top of the click listener of LabelButton, then applies the label and callback that
 * the constructor stored. The handlers are virtual, so a subclass's override is what runs.
 */
#include "framework/utils/GenericButton.h"

namespace corvane {
namespace {

constexpr int FRAME_UP = 1;
constexpr int FRAME_OVER = 2;
constexpr int FRAME_DOWN = 3;

} // namespace

void GenericButton::construct() {
    LabelButton::construct();
    addEventListener(PointerEvent::OVER, this, &GenericButton::onMouseOver);
    addEventListener(PointerEvent::PRESS, this, &GenericButton::onMouseDown);
    addEventListener(PointerEvent::RELEASE, this, &GenericButton::onMouseUp);
    addEventListener(PointerEvent::OUT, this, &GenericButton::onMouseOut);
    init(_firstLabel, _firstOnClick);
}

void GenericButton::kill() {
    removeEventListeners(this);
    removeFromParent();
}

void GenericButton::onMouseOver() {
    gotoAndStop(FRAME_OVER);
}

void GenericButton::onMouseDown() {
    // Art with two frames stays on the one it shows.
    if (totalFrames() >= FRAME_DOWN)
        gotoAndStop(FRAME_DOWN);
}

void GenericButton::onMouseUp() {
    // The pointer is still over the button when it is released there.
    gotoAndStop(FRAME_OVER);
}

void GenericButton::onMouseOut() {
    gotoAndStop(FRAME_UP);
}

} // namespace corvane
