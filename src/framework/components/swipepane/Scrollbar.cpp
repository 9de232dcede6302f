#include "framework/components/swipepane/Scrollbar.h"

#include "framework/components/swipepane/SwipePane.h"
#include "framework/mobile/utils/MobileUtils.h"
#include "platform/data/Number.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double SHORTEST_THUMB = 50;
constexpr double SHOW_SECONDS = 0.05;
constexpr double HIDE_SECONDS = 0.35;

} // namespace

void Scrollbar::init(SwipePane& pane, const Rect& maskRect) {
    _pane = refTo(&pane);
    _maskRect = maskRect;
    setTouchable(false);
    setPosition(maskRect.topLeft());
    contentResized();
    addEventHandlers(pane);
}

void Scrollbar::addEventHandlers(SwipePane& pane) {
    pane.addEventListener(SwipePane::CONTENT_RESIZED, this, &Scrollbar::contentResized);
    pane.addEventListener(SwipePane::CONTENT_DRAG, this, &Scrollbar::contentDragHandler);
    pane.addEventListener(SwipePane::CONTENT_RELEASE, this, &Scrollbar::contentReleaseHandler);
    pane.addEventListener(SwipePane::CONTENT_MOVING, this, &Scrollbar::contentMoveHandler);
}

void Scrollbar::kill() {
    if (const auto pane = _pane.lock())
        pane->removeEventListeners(this);
}

void Scrollbar::setBarWidth(double width) {
    _style.width = width;
    contentResized();
}

void Scrollbar::contentResized() {
    _fade.stop();
    removeChild(std::exchange(_thumb, nullptr));
    _shown = false;
    _styleToDraw = _style;
}

/// The pane's overall height, with its content at the start.
double Scrollbar::measurePane() const {
    Rect area = _maskRect;
    for (const auto& part : _pane.lock()->children())
        if (part.get() != this)
            area = area.united(part->localBounds());
    return area.height;
}

void Scrollbar::drawThumb(const Style& style) {
    const double window = _maskRect.height;
    const double overall = measurePane();
    if (overall <= window)
        return;
    const double length = std::max(window * window / overall - paddingTop - paddingBottom, SHORTEST_THUMB);
    const auto drawing = addChild(Shape::rectangle({0, 0, style.width, length}, {0, 0}));
    drawing->graphics().drawRoundRect({0, 0, style.width, length - style.width}, style.width / 2, style.fill);
    drawing->setPosition(_maskRect.width - 1.5 * style.width, style.width / 2 + paddingTop);
    _thumb = MobileUtils::replaceWithBitmap(drawing);
    removeChild(drawing);
    _targetScrollHeight = overall - window;
    _barScrollHeight = window - wholePart(length) - paddingBottom;
}

void Scrollbar::positionThumb() {
    if (_thumb)
        _thumb->setY(-_pane.lock()->container()->y() / _targetScrollHeight * _barScrollHeight);
}

void Scrollbar::contentMoveHandler() {
    showBar();
    positionThumb();
}

void Scrollbar::showBar() {
    if (const auto style = std::exchange(_styleToDraw, std::nullopt))
        drawThumb(*style);
    if (!_thumb || std::exchange(_shown, true))
        return;
    _thumb->setVisible(true);
    fadeThumb(1, SHOW_SECONDS);
}

void Scrollbar::hideBar() {
    if (!std::exchange(_shown, false))
        return;
    fadeThumb(0, HIDE_SECONDS);
    _fade.onComplete(callback(_thumb, &Bitmap::setVisible, false));
}

void Scrollbar::fadeThumb(double alpha, double seconds) {
    _fade.stop();
    _fade = Tween(_thumb).to({.alpha = alpha}, seconds, ease::quadOut);
}

} // namespace corvane
