#include "framework/components/swipepane/GestureStage.h"

#include "framework/utils/Utils.h"
#include "platform/display/Stage.h"

namespace corvane {

void GestureStage::construct() {
    Sprite::construct();
    setMouseEnabled(false);
    addEventListener(ADDED_TO_STAGE, this, &GestureStage::addedToStageHandler);
    addEventListener(PointerEvent::PRESS, this, &GestureStage::onPress);
    setInitialProperties();
}

void GestureStage::addedToStageHandler() {
    removeEventListener(ADDED_TO_STAGE, this, &GestureStage::addedToStageHandler);
    addMouseLeave();
}

void GestureStage::onPress(const PointerEvent& event) {
    if (_draggable)
        mouseDownHandler(event);
}

void GestureStage::mouseDownHandler(const PointerEvent& event) {
    gesture_velocityX = gesture_velocityY = 0;
    _clickPoint = _lastPoint = event.position;
    Stage::current().addEventListener(PointerEvent::MOVE, this, &GestureStage::mouseMoveHandler);
    _decayTimer.start(callback(this, &GestureStage::decay));
    addMouseLeave();
    addMouseUp();
    _dragging = true;
}

void GestureStage::mouseMoveHandler(const PointerEvent& event) {
    const Point point = event.position;
    if (Utils::distanceBetweenPoints(_clickPoint.x, _clickPoint.y, point.x, point.y) > deadZone) {
        gesture_velocityX += (point.x - _lastPoint.x) / swipeDivide;
        gesture_velocityY += (point.y - _lastPoint.y) / swipeDivide;
    }
    _lastPoint = point;
}

void GestureStage::decay() {
    gesture_velocityX *= gesture_decay;
    gesture_velocityY *= gesture_decay;
}

void GestureStage::mouseUpHandler(const PointerEvent& event) {
    removeMouseMove();
    _decayTimer.stop();
    const GestureEvent::Params params{{gesture_velocityX, gesture_velocityY},
                                      {_clickPoint.x, _clickPoint.y, event.position.x, event.position.y}};
    testSwipe(params.params_gesture.velocity_x, GestureEvent::SWIPE_LEFT, GestureEvent::SWIPE_RIGHT, params);
    testSwipe(params.params_gesture.velocity_y, GestureEvent::SWIPE_UP, GestureEvent::SWIPE_DOWN, params);
    removeMouseLeave();
    removeMouseUp();
    _dragging = false;
}

void GestureStage::testSwipe(double velocity, EventType<GestureEvent> backward, EventType<GestureEvent> forward,
                             const GestureEvent::Params& params) {
    if (velocity < -swipeThreshold)
        dispatchEvent(GestureEvent(backward, params));
    else if (velocity > swipeThreshold)
        dispatchEvent(GestureEvent(forward, params));
}

void GestureStage::addMouseUp() {
    Stage::current().addEventListener(PointerEvent::RELEASE, this, &GestureStage::mouseUpHandler);
}

void GestureStage::removeMouseUp() {
    Stage::current().removeEventListener(PointerEvent::RELEASE, this, &GestureStage::mouseUpHandler);
}

void GestureStage::addMouseLeave() {
    Stage::current().addEventListener(Stage::POINTER_LEAVE, this, &GestureStage::mouseLeaveHandler);
}

void GestureStage::removeMouseLeave() {
    Stage::current().removeEventListener(Stage::POINTER_LEAVE, this, &GestureStage::mouseLeaveHandler);
}

void GestureStage::removeMouseMove() {
    Stage::current().removeEventListener(PointerEvent::MOVE, this, &GestureStage::mouseMoveHandler);
}

} // namespace corvane
