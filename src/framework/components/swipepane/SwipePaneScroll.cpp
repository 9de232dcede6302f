#include "framework/components/swipepane/SwipePaneScroll.h"

#include "framework/components/swipepane/ScrollbarScroll.h"
#include "platform/data/Number.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double RESET_SECONDS = 1;
// Beyond an end, each frame: the distance is divided by the first to give the pull, and the velocity by the second.
constexpr double SPRING_DIVISOR = 10;
constexpr double SPRING_DAMPING = 1.5;

} // namespace

Ref<Scrollbar> SwipePaneScroll::createScrollbar() const {
    return create<ScrollbarScroll>();
}

void SwipePaneScroll::mouseDownHandler(const PointerEvent& event) {
    SwipePane::mouseDownHandler(event);
    _motion.stop();
}

void SwipePaneScroll::containerStopDrag() {
    container()->stopDrag();
    startMotion();
}

void SwipePaneScroll::startMotion() {
    if (!scrolling())
        _motion.start(callback(this, &SwipePaneScroll::onFrame));
}

void SwipePaneScroll::onFrame() {
    double& velocity = axisVelocity();
    if (const double beyond = overshoot(); beyond != 0)
        velocity = (velocity - beyond / SPRING_DIVISOR) * (gesture_decel / SPRING_DAMPING);
    velocity *= gesture_decel;
    setContentOffset(wholePart(contentOffset() + velocity));

    const bool atRest = std::abs(velocity) < 1 && std::abs(overshoot()) < 1;
    if (atRest)
        _motion.stop();
    dispatchEvent(atRest ? CONTENT_MOVE_STOP : CONTENT_MOVING);
    updateClipDisplay();
}

void SwipePaneScroll::forceStopScroll(bool fixPosition) {
    gesture_velocityX = gesture_velocityY = 0;
    if (fixPosition)
        containerStopDrag();
}

void SwipePaneScroll::resetPosition(bool animate) {
    axisVelocity() = 0;
    if (animate)
        return tweenContentTo(0, RESET_SECONDS);
    killTweens();
    setContentOffset(0);
}

void SwipePaneScroll::addClip(const Ref<DisplayObject>& clip) {
    SwipePane::addClip(clip);
    // Content that has become too short for its retained position may be too short to be dragged back, too.
    if (overshoot() <= -1 && !dragging() && !tweening())
        startMotion();
}

void SwipePaneScroll::removeAllClips() {
    SwipePane::removeAllClips();
    resetPosition(false);
}

} // namespace corvane
