/*
 * Maps the height of a dragged knob to a layer offset and back. A press starts the drag and a
 * timer that repeats POSITION_CHANGED; the release stops both and reports once more. The event
 * carries no value, so a listener reads it with positionToOffset.
 */
#include "game/surgeon/widgets/ElementSlider.h"

#include "framework/utils/GenericButton.h"
#include "platform/data/Number.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace corvane {
namespace {

// Zero width keeps the drag vertical, and y runs from -90.5 to 90.5.
constexpr Rect TRAVEL{0, -90.5, 0, 181};
// An offset of 7 puts the knob at 35, and 35 / 5 gives 7 again; the end of the travel, 90.5, gives
// 18.1, rounded to 18.
constexpr double TRAVEL_PER_OFFSET = 5;

} // namespace

void ElementSlider::construct() {
    loadSymbol("ElementSlider");
    elementSliderButton = child("elementSliderButton");
    elementSliderButton->setButtonMode(true);
    elementSliderButton->addEventListener(PointerEvent::PRESS, this, &ElementSlider::onKnobPressed);
    btnDefault = child<GenericButton>("btnDefault");
    btnDefault->init("default", callback(this, &ElementSlider::resetToDefault));
}

void ElementSlider::setPosition(double offset) {
    moveKnob(OffsetToPosition(offset));
}

double ElementSlider::positionToOffset() {
    moveKnob(elementSliderButton->y());
    return roundHalfUp(elementSliderButton->y() / TRAVEL_PER_OFFSET);
}

double ElementSlider::OffsetToPosition(double offset) {
    return roundHalfUp(offset * TRAVEL_PER_OFFSET);
}

void ElementSlider::resetToDefault() {
    setPosition(0);
    report();
}

void ElementSlider::moveKnob(double y) {
    elementSliderButton->setPosition(TRAVEL.x, std::clamp(y, TRAVEL.y, TRAVEL.bottom()));
}

void ElementSlider::onKnobPressed() {
    // The knob is dragged by its centre, also where the finger lies beyond the end of the travel.
    elementSliderButton->setPosition(pointerPosition());
    elementSliderButton->startDrag(TRAVEL);
    moveKnob(elementSliderButton->y());
    // The release is awaited on the stage, since the pointer may have left the knob by then.
    Stage::current().addEventListener(PointerEvent::RELEASE, this, &ElementSlider::onReleased);
    _dragTimer.start(callback(this, &ElementSlider::report));
}

void ElementSlider::onReleased() {
    elementSliderButton->stopDrag();
    _dragTimer.stop();
    Stage::current().removeEventListeners(this);
    report();
}

} // namespace corvane
