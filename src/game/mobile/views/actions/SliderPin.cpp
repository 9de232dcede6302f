/*
 * Lets the pin be dragged sideways from a press on it until the next release, which is listened
 * for on the stage because the pointer may have left the pin.
 */
#include "game/mobile/views/actions/SliderPin.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

namespace corvane {

void SliderPin::init(double limit) {
    _limit = limit;
    addEventListener(PointerEvent::PRESS, this, &SliderPin::onPress);
}

void SliderPin::onPress() {
    startDrag(Rect{0, 0, _limit, 0});
    Stage::current().addEventListener(PointerEvent::RELEASE, this, &SliderPin::onRelease);
}

void SliderPin::onRelease() {
    stopDrag();
    Stage::current().removeEventListeners(this);
}

} // namespace corvane
