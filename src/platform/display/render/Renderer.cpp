/*
 * Walks the display list from parent to child and turns it into drawing calls on one canvas. For
 * each object, paint skips what cannot be seen and snaps the origin, paintMasked narrows the clip
 * or cuts a layer to shape, and paintUnmasked chooses between direct drawing, one cached raster
 * and cached tiles. Those rasters come from flatten, which runs a new Renderer on an image. They
 * are keyed without the object's position, so an object that only moves finds them again.
 */
#include "platform/display/render/Renderer.h"

#include "platform/data/Number.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/render/RasterCache.h"

#include <cmath>

namespace corvane {
namespace {

/// Each level of the display list may move an object by half a pixel; the errors mostly cancel.
constexpr double SNAP_MARGIN = 4;
constexpr double TILE_SIZE = 256;

Matrix snapped(Matrix matrix) {
    matrix.tx = roundHalfUp(matrix.tx);
    matrix.ty = roundHalfUp(matrix.ty);
    return matrix;
}

Point originOf(const Matrix& matrix) {
    return {matrix.tx, matrix.ty};
}

Matrix withoutOrigin(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
}

} // namespace

Rect Renderer::reach(const Rect& bounds) {
    return bounds.grown(SNAP_MARGIN).roundedOut();
}

std::shared_ptr<Image> Renderer::flatten(const DisplayObject& object, const Matrix& matrix, const Rect& area,
                                         bool ignoreHints) {
    return paintLayer(matrix, area, [&](Canvas& canvas, const PaintState& state) {
        // Calling paintUnmasked here could lead back to flatten for the same object without end.
        // The tint comes last so that it covers the content and all the children.
        Renderer(canvas, ignoreHints).paintDirectly(object, state);
        if (const auto& tint = object.tint())
            canvas.tint(tint->color, tint->amount);
    });
}

void Renderer::paint(const DisplayObject& object, const PaintState& parent) {
    if (!object.visible() || object.alpha() == 0 || object.isMask())
        return;
    const Matrix matrix = parent.matrix * object.matrix();
    const Rect bounds = matrix.map(object.localBounds());
    // The bounds are exact while descendants are snapped one by one, so the margin keeps an object
    // whose children were shifted into the clip. An object skipped here keeps its
    // `_changedSincePaint`.
    if (bounds.isEmpty() || bounds.grown(SNAP_MARGIN).intersected(parent.clip).isEmpty())
        return;

    const PaintState state{snapped(matrix), parent.clip, parent.alpha * object.alpha()};
    if (const auto mask = object.mask())
        paintMasked(object, *mask, state);
    else
        paintUnmasked(object, state);
}

void Renderer::paintMasked(const DisplayObject& object, const DisplayObject& mask, PaintState state) {
    // The mask may sit elsewhere in the display list, so its coordinates go through the global
    // ones into the object's, and from there to where the object is being painted. With the object
    // at 100, the mask at 130 and the object painted at 7 in a layer, the mask lands at 37.
    const Matrix maskMatrix = snapped(state.matrix * object.globalMatrix().inverted() * mask.globalMatrix());
    const bool isRectangle = mask.children().empty() && mask.isRectangular() && maskMatrix.isAxisAligned();
    const Rect window = maskMatrix.map(mask.localBounds());
    state.clip = state.clip.intersected(isRectangle ? window.rounded() : reach(window));
    if (state.clip.isEmpty())
        return;
    if (isRectangle)
        return paintUnmasked(object, state);

    // Both layers cover exactly `state.clip`, so their pixels match one to one in keepInside.
    const auto silhouette = paintLayer(maskMatrix, state.clip, [&](Canvas& canvas, const PaintState& inLayer) {
        Renderer(canvas).paintSilhouette(mask, inLayer);
    });
    const auto masked = paintLayer(state.matrix, state.clip, [&](Canvas& canvas, const PaintState& inLayer) {
        Renderer(canvas, _ignoreHints).paintUnmasked(object, inLayer);
        canvas.keepInside(*silhouette);
    });
    // The layers were painted without the alpha in `state`, which therefore goes in here, once.
    _canvas.drawImage(*masked, state.withMatrix(Matrix::translation(state.clip.topLeft())));
}

void Renderer::paintSilhouette(const DisplayObject& object, const PaintState& state) {
    // The walk tests only children for visibility, so a mask that is itself hidden still cuts.
    object.paintSilhouette(_canvas, state);
    for (const auto& child : object.children())
        if (child->visible())
            paintSilhouette(*child, state.withMatrix(snapped(state.matrix * child->matrix())));
}

void Renderer::paintUnmasked(const DisplayObject& object, const PaintState& state) {
    // A container fades as one picture, so that its children do not show through each other.
    const bool needsLayer = object.tint() || (object.alpha() < 1 && !object.children().empty());
    // Cleared before the early return, so that the flag covers the time since the last painting by
    // whichever route.
    const bool wasChanged = std::exchange(object._changedSincePaint, false);
    if (!needsLayer && (!object.cacheAsBitmap() || _ignoreHints))
        return paintDirectly(object, state);

    const Rect box = reach(withoutOrigin(state.matrix).map(object.localBounds()));
    if (RasterCache::shared().isSmall(box))
        paintCached(object, state, box, false);
    else if (needsLayer || !wasChanged)
        paintTiles(object, state, box);
    else // Something large that changes on every frame would pay for tiles that are never used again.
        paintDirectly(object, state);
}

void Renderer::paintDirectly(const DisplayObject& object, const PaintState& state) {
    object.paintContent(_canvas, state);
    for (const auto& child : object.children())
        paint(*child, state);
}

void Renderer::paintTiles(const DisplayObject& object, const PaintState& state, const Rect& box) {
    const Rect wanted = state.clip.movedBy(Point{} - originOf(state.matrix)).intersected(box);
    // The grid is fixed to the object's origin, so scrolling asks for the same tiles again. A
    // wanted stretch from 300 to 900 starts at 256 and takes three columns, up to 1024; one that
    // begins at -10 starts at -256.
    const Point first{std::floor(wanted.x / TILE_SIZE) * TILE_SIZE, std::floor(wanted.y / TILE_SIZE) * TILE_SIZE};
    const int columns = toInt32(std::ceil((wanted.right() - first.x) / TILE_SIZE));
    const int rows = toInt32(std::ceil((wanted.bottom() - first.y) / TILE_SIZE));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            paintCached(object, state, {first.x + column * TILE_SIZE, first.y + row * TILE_SIZE, TILE_SIZE, TILE_SIZE},
                        true);
}

/// `part` is in device pixels from the object's origin.
void Renderer::paintCached(const DisplayObject& object, const PaintState& state, const Rect& part, bool isTile) {
    const Matrix& matrix = state.matrix;
    // The object's content is no part of the key, so a change to it shows only after the object's
    // rasters have been forgotten.
    const RasterCache::Variant variant{matrix.a, matrix.b, matrix.c, matrix.d, part.x, part.y, part.width, part.height};
    const Raster raster = RasterCache::shared().obtain(object._rasterId, variant, [&] {
        // A tile does use its children's caches: each of them lies in several tiles.
        return flatten(object, withoutOrigin(matrix), part, !isTile);
    });
    _canvas.drawImage(*raster, state.withMatrix(Matrix::translation(originOf(matrix) + part.topLeft())));
}

} // namespace corvane
