/*
 * Paints and hit-tests a drawing in nine cells, so that sliced margins keep their size while the
 * parent is stretched. The drawing and the box it is shown in are cut alike, and each cell is
 * mapped onto its counterpart. Painting uses whole device pixels and shares small results through
 * the raster cache, while hit-testing stays in local coordinates with unrounded margins. Without a
 * slice the margins are zero and the middle cell is the whole drawing.
 */
#include "platform/display/art/ArtShape.h"

#include "platform/display/Sprite.h"
#include "platform/display/render/RasterCache.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// Cuts a rectangle into nine cells, in reading order. A rectangle of negative size is cut from its far side.
std::array<Rect, 9> cellsOf(const Rect& box, const Margins& margins) {
    // The signs make margins run inward on a mirrored box too: from 100 to 0 with margins of 10,
    // the cuts are 100, 90, 10 and 0.
    const double across = std::copysign(1, box.width);
    const double down = std::copysign(1, box.height);
    const double xs[] = {box.x, box.x + across * margins.left, box.right() - across * margins.right, box.right()};
    const double ys[] = {box.y, box.y + down * margins.top, box.bottom() - down * margins.bottom, box.bottom()};
    std::array<Rect, 9> cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {xs[i % 3], ys[i / 3], xs[i % 3 + 1] - xs[i % 3], ys[i / 3 + 1] - ys[i / 3]};
    return cells;
}

/// What undoes a stretch for two margins, as far as they then still fit into `length`.
double counterScale(double stretch, double margins, double length) {
    // With margins of 10 + 10 in a length of 100, a stretch of 2 gives 0.5. A stretch of 0.1 asks
    // for 10 but gets 5, where the margins fill the whole length.
    return margins > 0 ? std::min(1 / std::abs(stretch), length / margins) : 0;
}

} // namespace

/// The margins as they are shown, in the shape's own coordinates.
Margins ArtShape::stretchedMargins() const {
    // Only the parent's own scale is undone; a scale further up still enlarges the margins.
    if (!_slice || !parent())
        return {};
    const double x = counterScale(parent()->scaleX(), _slice->left + _slice->right, contentBounds().width);
    const double y = counterScale(parent()->scaleY(), _slice->top + _slice->bottom, contentBounds().height);
    return {_slice->left * x, _slice->top * y, _slice->right * x, _slice->bottom * y};
}

Margins ArtShape::pixelMargins(const Matrix& matrix) const {
    const Margins margins = stretchedMargins();
    // An exact half rounds down. Two margins of 2.5 in a box of 5 pixels become 2 and 2, where 3
    // and 3 would overlap.
    const auto pixels = [](double margin, double scale) { return std::floor(margin * std::abs(scale) + 0.49); };
    return {pixels(margins.left, matrix.a), pixels(margins.top, matrix.d), pixels(margins.right, matrix.a),
            pixels(margins.bottom, matrix.d)};
}

bool ArtShape::contentContains(Point point) const {
    const auto shown = cellsOf(contentBounds(), stretchedMargins());
    const auto drawn = cellsOf(contentBounds(), _slice.value_or(Margins{}));
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].contains(point))
            return _drawing->contains(Matrix::mapping(shown[i], drawn[i]).map(point));
    return false;
}

void ArtShape::paintContent(Canvas& canvas, const PaintState& state) const {
    // A turned or skewed shape has no pixel-aligned cells, so it is drawn whole, without its slice
    // and without the cache.
    if (!state.matrix.isAxisAligned())
        return canvas.drawArt(*_drawing, state);
    const Rect box = state.pixelBox(contentBounds());
    const Rect target = state.mirrored(box);
    const Margins margins = pixelMargins(state.matrix);
    RasterCache& cache = RasterCache::shared();
    if (!cache.isSmall(box))
        return drawInto(canvas, target, margins, state);

    // The sizes are signed, so a mirrored shape gets a raster of its own. Position and alpha are
    // not part of the key: the raster is painted relative to the box's corner, and both are
    // applied when it is drawn.
    const RasterCache::Variant variant{target.width, target.height, margins.left,
                                       margins.top,  margins.right, margins.bottom};
    const Raster raster = cache.obtain(_drawing->rasterId, variant, [&] {
        return paintLayer({}, box, [&](Canvas& layer, const PaintState& inLayer) {
            drawInto(layer, target.movedBy(Point{} - box.topLeft()), margins, inLayer);
        });
    });
    canvas.drawImage(*raster, state.withMatrix(Matrix::translation(box.topLeft())));
}

void ArtShape::drawInto(Canvas& canvas, const Rect& target, const Margins& margins, const PaintState& state) const {
    const auto from = cellsOf(contentBounds(), _slice.value_or(Margins{}));
    const auto to = cellsOf(target, margins);
    for (std::size_t i = 0; i < from.size(); ++i) {
        // A mirrored cell has a negative size, so the clip is built from its corners. drawArt() is
        // given the whole drawing for each cell, and this clip lets only that cell through.
        const Rect clip = state.clip.intersected(Rect::between(to[i].topLeft(), {to[i].right(), to[i].bottom()}));
        if (!from[i].isEmpty() && !clip.isEmpty())
            canvas.drawArt(*_drawing, {Matrix::mapping(from[i], to[i]), clip, state.alpha});
    }
}

} // namespace corvane
