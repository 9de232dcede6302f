/*
 * Ties the display list to a window: it owns the pointer input, the keyboard input and the damage
 * tracker, and maps stage units to device pixels. A change of view resets the raster cache and
 * damages the whole window; painting then redraws the damaged areas one by one, background first.
 * stageRect() and viewMatrix() follow the same scale mode and have to agree, since the content is
 * clipped to the one mapped by the other.
 */
#include "platform/display/Stage.h"

#include "platform/display/KeyboardInput.h"
#include "platform/display/PointerInput.h"
#include "platform/display/render/DamageTracker.h"
#include "platform/display/render/OcclusionCanvas.h"
#include "platform/display/render/RasterCache.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corvane {
namespace {

Stage* currentStage = nullptr;

} // namespace

Stage::Stage(double designWidth, double designHeight)
    : _design{0, 0, designWidth, designHeight}, _window(_design), _pointer(std::make_unique<PointerInput>(*this)),
      _keyboard(std::make_unique<KeyboardInput>(*this)), _damage(std::make_unique<DamageTracker>(*this)) {
    // Throwing from the constructor means ~Stage() does not run, so the existing stage stays
    // current.
    if (currentStage)
        throw std::logic_error("there is a stage already");
    currentStage = this;
    viewChanged();
}

Stage::~Stage() {
    // The children go while there is still a stage for their destructors to ask for.
    _damage->onFirstChange = nullptr;
    removeAllChildren();
    currentStage = nullptr;
}

Stage& Stage::current() {
    if (!currentStage)
        throw std::logic_error("there is no stage");
    return *currentStage;
}

bool Stage::exists() {
    return currentStage != nullptr;
}

void Stage::setScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    viewChanged();
}

void Stage::setAlign(Align align) {
    _align = align;
    viewChanged();
}

void Stage::setColor(Color color) {
    _color = color;
    _damage->add(_window);
}

Ref<TextField> Stage::focus() const {
    return _keyboard->focus();
}

void Stage::setFocus(const Ref<TextField>& field) {
    _keyboard->setFocus(field);
}

void Stage::setWindowSize(double width, double height, double pixelRatio) {
    // At least one pixel each way, so the scale in viewMatrix() does not drop to zero. RESIZE
    // comes last, when listeners can already read the new size.
    _window = {0, 0, std::max(width, 1.0), std::max(height, 1.0)};
    _pixelRatio = pixelRatio;
    viewChanged();
    dispatchEvent(RESIZE);
}

void Stage::viewChanged() {
    RasterCache::shared().reset(_window);
    _damage->add(_window);
}

Rect Stage::stageRect() const {
    // Without scaling, a window 1600 pixels wide at a pixel ratio of 2 gives a stage 800 units
    // wide.
    return _scaleMode == ScaleMode::ShowAll ? _design
                                            : Rect{0, 0, _window.width / _pixelRatio, _window.height / _pixelRatio};
}

Matrix Stage::viewMatrix() const {
    if (_scaleMode == ScaleMode::NoScale)
        return Matrix::scaling(_pixelRatio, _pixelRatio);
    // The tighter axis decides. A design of 800 by 600 in a window of 1000 by 600 gets scale 1
    // and, unless aligned TopLeft, 100 pixels on the left. Offsets are rounded to whole pixels.
    const double scale = std::min(_window.width / _design.width, _window.height / _design.height);
    const double left = _align == Align::TopLeft ? 0 : (_window.width - _design.width * scale) / 2;
    const double top = _align == Align::Center ? (_window.height - _design.height * scale) / 2 : 0;
    return {scale, 0, 0, scale, std::round(left), std::round(top)};
}

bool Stage::needsPaint() const {
    return !_damage->isClean();
}

std::vector<Rect> Stage::paint(Canvas& canvas) {
    const std::vector<Rect> areas = _damage->take();
    RasterCache::shared().beginFrame();
    const Rect shown = viewMatrix().map(stageRect()).rounded();
    for (const Rect& area : areas) {
        OcclusionCanvas thrifty(canvas);
        // The colour fills the whole area but the content is clipped to the stage, so the margins
        // around a ShowAll stage show nothing but the colour.
        thrifty.drawFigure({.box = area, .fill = {_color}}, {.clip = area});
        Renderer(thrifty).paint(*this, {viewMatrix(), area.intersected(shown)});
    }
    return areas;
}

} // namespace corvane
