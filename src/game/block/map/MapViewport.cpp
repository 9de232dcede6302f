/*
 * Turns presses on the map into either a drag or a tap, and scales it in fixed steps. A press adds
 * move and release listeners to the stage, so the gesture goes on when the pointer leaves the map,
 * and endGesture takes them off again. Because zooming and dragging move this sprite, each is
 * followed by repositionBG.
 */
#include "game/block/map/MapViewport.h"

#include "game/block/map/BlockGeometry.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// How far the pointer may stray, in stage units, and still make a tap.
constexpr double TAP_SLACK = 3;

} // namespace

void MapViewport::construct() {
    Sprite::construct();
    _bg = addChild(create<Sprite>(), "bg");
    _bg->graphics().drawRect({0, 0, _mapBounds.width, _mapBounds.height}, {.alpha = 0});
    setPosition(_mapBounds.topLeft());
    addEventListener(PointerEvent::PRESS, this, &MapViewport::onPress);
}

void MapViewport::setZoomStage(int stage) {
    _zoomStage = std::clamp(stage, 0, static_cast<int>(ZOOM_VALUES.size()) - 1);
    const double scale = ZOOM_VALUES.at(static_cast<std::size_t>(_zoomStage));
    // The ratio needs the old scale, so this comes before setScale. Going from stage 2 to 3 gives
    // 1.5 / 1.0 = 1.5; a step past either end is clamped and gives 1.
    setPosition(BlockGeometry::zoomedOrigin(_mapBounds, position(), scale / scaleX()));
    setScale(scale);
    repositionBG();
    onZoomed();
}

void MapViewport::centre() {
    setPosition(BlockGeometry::centredOrigin(_mapBounds, longerSide()));
    repositionBG();
}

// Undoes this sprite's own scale and offset, so that the background keeps covering _mapBounds in
// the parent's coordinates.
void MapViewport::repositionBG() {
    _bg->setScale(1 / scaleX());
    _bg->setPosition(matrix().inverted().map(_mapBounds.topLeft()));
}

void MapViewport::setSuspend(bool suspend) {
    _suspend = suspend;
    if (suspend)
        endGesture();
}

void MapViewport::onPress(const PointerEvent& event) {
    if (_suspend)
        return;
    _hasDragged = false;
    _clickLoc = event.position;
    Stage::current().addEventListener(PointerEvent::MOVE, this, &MapViewport::onMove);
    Stage::current().addEventListener(PointerEvent::RELEASE, this, &MapViewport::onRelease);
}

void MapViewport::onMove(const PointerEvent& event) {
    const Point travel = event.position - _clickLoc;
    // Each axis is tested by itself: a travel of (3, 3) is still a tap, (4, 0) is a drag.
    if (std::abs(travel.x) <= TAP_SLACK && std::abs(travel.y) <= TAP_SLACK)
        return;
    Stage::current().removeEventListener(PointerEvent::MOVE, this, &MapViewport::onMove);
    // Set even when the map cannot pan, so such a movement does not end as a tap.
    _hasDragged = true;
    if (canPan())
        startDrag(BlockGeometry::dragRange(_mapBounds, longerSide(), scaleX()));
}

void MapViewport::onRelease(const PointerEvent& event) {
    endGesture();
    if (!_hasDragged)
        onTap(*event.target());
}

// Leaves _hasDragged alone, since onRelease reads it afterwards. Suspending comes here directly,
// so a gesture cut short makes no tap.
void MapViewport::endGesture() {
    Stage::current().removeEventListeners(this);
    stopDrag();
    repositionBG();
}

} // namespace corvane
