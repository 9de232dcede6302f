/*
 * Holds the placement, look and mask of a node in the display tree, and reports changes to them
 * before they are made, so the stage's damage tracker is told while the old state still stands. A
 * change of content drops the cached bounds and rasters of the node and its ancestors; a change of
 * placement starts at the parent. Bounds are then worked out again when next asked for.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/PointerInput.h"
#include "platform/display/Stage.h"
#include "platform/display/render/DamageTracker.h"
#include "platform/display/render/GraphicsBackend.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// Far beyond anything on a screen, and small enough for products of such numbers to stay finite.
constexpr double FARTHEST = 1e9;

// NaN or infinity gives back the present value, so the setter's comparison finds no change; 5e12
// becomes 1e9.
double usable(double wanted, double present) {
    return std::isfinite(wanted) ? std::clamp(wanted, -FARTHEST, FARTHEST) : present;
}

} // namespace

DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() {
    DisplayObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return Stage::exists() && root == &Stage::current() ? &Stage::current() : nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(refTo(this));
}

void DisplayObject::setPosition(double x, double y) {
    const Point target{usable(x, _matrix.tx), usable(y, _matrix.ty)};
    if (target == position())
        return;
    placementWillChange();
    _matrix.tx = target.x;
    _matrix.ty = target.y;
    // Comes after the write, so an override sees the new position.
    onMoved();
}

void DisplayObject::setOrientation(double scaleX, double scaleY, double rotation) {
    scaleX = usable(scaleX, _scaleX);
    scaleY = usable(scaleY, _scaleY);
    // The result lies between -180 and 180: 270 is kept as -90, and 360 as 0.
    rotation = std::remainder(usable(rotation, _rotation), 360);
    if (scaleX == _scaleX && scaleY == _scaleY && rotation == _rotation)
        return;
    placementWillChange();
    _scaleX = scaleX;
    _scaleY = scaleY;
    _rotation = rotation;
    // Built afresh from the stored parts, scale first and position last, so repeated turns add up
    // no rounding error.
    _matrix = Matrix::translation(position()) * Matrix::rotation(rotation) * Matrix::scaling(scaleX, scaleY);
}

// Without content the quotient is not finite, which the setter ignores.
void DisplayObject::setWidth(double width) {
    // A mirrored object stays mirrored: with a local width of 50 and a scale of -1, asking for 100
    // gives -2.
    setScaleX(std::copysign(std::max(width, 0.0) / localBounds().width, _scaleX));
}

void DisplayObject::setHeight(double height) {
    setScaleY(std::copysign(std::max(height, 0.0) / localBounds().height, _scaleY));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

const Rect& DisplayObject::localBounds() const {
    if (!_localBounds) {
        Rect all = contentBounds();
        for (const auto& child : children())
            all = all.united(child->bounds());
        _localBounds = all;
    }
    return *_localBounds;
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _parent->globalMatrix() * _matrix : _matrix;
}

Point DisplayObject::pointerPosition() const {
    return globalToLocal(Stage::current().pointer().position());
}

void DisplayObject::setAlpha(double alpha) {
    alpha = std::clamp(usable(alpha, _alpha), 0.0, 1.0);
    if (alpha == _alpha)
        return;
    placementWillChange();
    _alpha = alpha;
}

void DisplayObject::setVisible(bool visible) {
    if (visible == _visible)
        return;
    placementWillChange();
    _visible = visible;
}

void DisplayObject::setTint(std::optional<Tint> tint) {
    if (tint == _tint)
        return;
    contentWillChange();
    _tint = tint;
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    placementWillChange();
    // The old link is cut before the new one is made. Setting the same mask again therefore ends
    // with its back link in place, which isMask() depends on.
    if (const auto former = _mask.lock()) {
        former->placementWillChange();
        former->_masked.reset();
    }
    _mask = mask;
    if (mask) {
        mask->placementWillChange();
        mask->_masked = refTo(this);
    }
}

void DisplayObject::paintSilhouette(Canvas& canvas, const PaintState& state) const {
    canvas.drawFigure({.box = contentBounds()}, state);
}

void DisplayObject::contentWillChange() {
    if (Stage* onStage = stage())
        onStage->damage().note(*this);
    forgetDerivedState();
}

// The object's own rasters stay good: they hold neither its position nor its opacity.
void DisplayObject::placementWillChange() {
    if (Stage* onStage = stage())
        onStage->damage().note(*this);
    if (_parent)
        _parent->forgetDerivedState();
}

void DisplayObject::forgetDerivedState() {
    // The walk goes up to the root, because each ancestor's bounds and rasters include this
    // object.
    for (DisplayObject* object = this; object; object = object->_parent) {
        object->_localBounds.reset();
        object->_rasterId.forgetRasters();
        object->_changedSincePaint = true;
    }
}

} // namespace corvane
