// The pane's parts and its dragging. The grid is in SwipePaneGrid.cpp.

#include "framework/components/swipepane/SwipePane.h"

#include "framework/components/swipepane/Scrollbar.h"
#include "platform/data/Number.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/services/Log.h"

#include <cmath>

namespace corvane {
namespace {

constexpr Fill TRANSPARENT{0, 0};

void redraw(Graphics& graphics, const Rect& box, const Fill& fill) {
    graphics.clear();
    graphics.drawRect(box, fill);
}

void traceSwipe(const GestureEvent& event) {
    trace(std::string(event.type()) + " " + numberToText(event.velocity_x) + " " + numberToText(event.velocity_y));
}

} // namespace

SwipePane::SwipePane(double width, double height, double gutter, double minPaddingX, double minPaddingY,
                     Direction direction)
    : _paneWidth(width), _paneHeight(height), _gutter(gutter), _minPadding{minPaddingX, minPaddingY},
      _direction(direction), _bgScrollable(create<Shape>()), _paneMask(create<Shape>()) {}

void SwipePane::construct() {
    GestureStage::construct();
    (isVertical() ? _cursor.row : _cursor.column) = 0;
    addChild(_bg)->setTouchable(false);
    addChild(_container)->addChild(_bgScrollable);
    setMask(addChild(_paneMask));
    _container->addEventListener(PointerEvent::PRESS, this, &SwipePane::onContentPress);
    setPaneSize(_paneWidth, _paneHeight);
}

void SwipePane::setPaneSize(double width, double height) {
    _paneWidth = width;
    _paneHeight = height;
    redraw(_paneMask->graphics(), {0, 0, width, height}, TRANSPARENT);
    setBackground(_backgroundFill.color, _backgroundFill.alpha);
}

void SwipePane::setBackground(Color color, double alpha) {
    _backgroundFill = {color, alpha};
    redraw(_bg->graphics(), {0, 0, _paneWidth, _paneHeight}, _backgroundFill);
    updateContainerDimensions();
}

void SwipePane::updateContainerDimensions() {
    if (const Rect extent = calculateDragBounds(); extent != _extent) {
        _extent = extent;
        redraw(_bgScrollable->graphics(), extent, TRANSPARENT);
    }
    updateClipDisplay();
    dispatchEvent(CONTENT_RESIZED);
}

Rect SwipePane::getMaskArea() const {
    return _paneMask->bounds();
}

void SwipePane::overrideMaskDimensions(double x, double y, double width, double height) {
    redraw(_paneMask->graphics(), {x - this->x(), y - this->y(), width, height}, TRANSPARENT);
}

Ref<Scrollbar> SwipePane::createScrollbar() const {
    return create<Scrollbar>();
}

void SwipePane::setHasScrollbar(bool wanted) {
    if (const auto former = std::exchange(_scrollbar, nullptr)) {
        former->kill();
        removeChild(former);
    }
    if (wanted) {
        _scrollbar = addChild(createScrollbar());
        _scrollbar->init(*this, getMaskArea());
    }
}

void SwipePane::setScrollBarWidth(double width) {
    _scrollBarWidth = width;
    if (_scrollbar)
        _scrollbar->setBarWidth(width);
    dispatchEvent(CONTENT_RESIZED);
}

void SwipePane::setScrollBarColor(Color color) {
    if (_scrollbar)
        _scrollbar->setColors(color);
}

void SwipePane::setPadding(double top, double bottom) {
    if (!_scrollbar)
        return;
    _scrollbar->paddingTop = top;
    _scrollbar->paddingBottom = bottom;
    dispatchEvent(CONTENT_RESIZED);
}

void SwipePane::setDraggable(bool draggable) {
    GestureStage::setDraggable(draggable);
    if (!draggable && dragging())
        letGo();
}

// It runs before the tracker hears of the press, because the content lies deeper in the display list.
void SwipePane::onContentPress() {
    if (!draggable())
        return;
    _lastContentPosition = _container->position();
    const Rect& everything = Stage::current().localBounds();
    const double reach = along({everything.width, everything.height});
    const double from = contentOffset() - reach;
    _dragBounds = isVertical() ? Rect{0, from, 0, 2 * reach} : Rect{from, 0, 2 * reach, 0};
    killTweens();
    _movementTimer.start(callback(this, &SwipePane::onMovementTick));
    dispatchEvent(CONTENT_DRAG);
}

void SwipePane::mouseMoveHandler(const PointerEvent& event) {
    GestureStage::mouseMoveHandler(event);
    const bool beyond = calculateDeadzone(event.position);
    // With the clips deaf, the release has another target than the press, so a drag does not end in a tap.
    _container->setMouseChildren(!beyond);
    if (beyond) {
        // At every move: of two nested panes that both want the drag, the outer one keeps it.
        _container->startDrag(_dragBounds);
        dispatchEvent(DEADZONE_EXCEEDED);
    }
}

bool SwipePane::calculateDeadzone(Point pointer) const {
    return std::abs(along(pointer - clickPoint())) > deadZone;
}

void SwipePane::onMovementTick() {
    updateClipDisplay();
    const Point step = _container->position() - std::exchange(_lastContentPosition, _container->position());
    if (std::abs(step.x) > 1 || std::abs(step.y) > 1)
        dispatchEvent(CONTENT_MOVING);
}

// The drag ends before the tracker tests for a swipe, so that its end can still take the velocity away.
void SwipePane::mouseUpHandler(const PointerEvent& event) {
    letGo();
    containerStopDrag();
    dispatchEvent(CONTENT_RELEASE);
    GestureStage::mouseUpHandler(event);
}

void SwipePane::mouseLeaveHandler() {
    _movementTimer.stop();
    _container->setMouseChildren(true);
}

void SwipePane::letGo() {
    removeMouseMove();
    _movementTimer.stop();
    _container->stopDrag();
    _container->setMouseChildren(true);
}

void SwipePane::forceStop() {
    if (!dragging())
        return;
    letGo();
    containerStopDrag();
}

void SwipePane::forceMove(double velocity) {
    axisVelocity() = std::isfinite(velocity) ? velocity : 0;
    containerStopDrag();
}

void SwipePane::containerStopDrag() {
    _container->stopDrag();
    if (const double beyond = overshoot(); beyond != 0)
        tweenContentTo(beyond > 0 ? 0 : -scrollRange(), SNAP_SECONDS);
}

double SwipePane::overshoot() const {
    return contentOffset() > 0 ? contentOffset() : std::fmin(contentOffset() + scrollRange(), 0);
}

void SwipePane::setContentOffset(double offset) {
    if (isVertical())
        _container->setY(offset);
    else
        _container->setX(offset);
}

void SwipePane::tweenContentTo(double offset, double seconds) {
    killTweens();
    _pageTween = Tween(_container)
                     .to(isVertical() ? TweenGoal{.y = offset} : TweenGoal{.x = offset}, seconds, ease::strongOut)
                     .onUpdate(callback(this, &SwipePane::updateClipDisplay));
}

void SwipePane::swipeLeftHandler(const GestureEvent& event) {
    traceSwipe(event);
}

void SwipePane::swipeRightHandler(const GestureEvent& event) {
    traceSwipe(event);
}

void SwipePane::swipeUpHandler(const GestureEvent& event) {
    traceSwipe(event);
}

void SwipePane::swipeDownHandler(const GestureEvent& event) {
    traceSwipe(event);
}

} // namespace corvane
