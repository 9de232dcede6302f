/*
 * Keeps opaque patches in a list and sends everything else on to the target. Opaque rectangles and
 * the opaque cores of images go through hold, which drops whatever they cover; a translucent
 * drawing first goes through release, which paints the held pixels beneath it and keeps the rest.
 * Held patches never overlap, so they may reach the target in any order. An operation on the
 * pixels painted so far needs a flush before it.
 */
#include "platform/display/render/OcclusionCanvas.h"

#include <array>
#include <cmath>
#include <utility>

namespace corvane {
namespace {

/// Holding back less than this, in pixels, costs more in bookkeeping than it can save.
constexpr double LEAST_AREA = 64 * 64;

/// What is left of `outer` above, beside and below `inner`, which lies inside it. Some may be empty.
std::array<Rect, 4> around(const Rect& outer, const Rect& inner) {
    // With `outer` 100 by 100 at the origin and `inner` 50 by 40 at (20, 30), this gives 100 by 30
    // above, 20 by 40 on the left, 30 by 40 on the right and 100 by 30 below. The four never
    // overlap, so splitting a patch keeps `_held` free of overlaps.
    return {Rect{outer.x, outer.y, outer.width, inner.y - outer.y},
            Rect{outer.x, inner.y, inner.x - outer.x, inner.height},
            Rect{inner.right(), inner.y, outer.right() - inner.right(), inner.height},
            Rect{outer.x, inner.bottom(), outer.width, outer.bottom() - inner.bottom()}};
}

// Too large a box only paints some patches early; too small a one would leave a patch to be
// painted over the drawing later.
Rect touched(const Rect& bounds, const PaintState& state) {
    return state.matrix.map(bounds).grown(1).roundedOut().intersected(state.clip);
}

} // namespace

void OcclusionCanvas::drawFigure(const Figure& figure, const PaintState& state) {
    if (isFlatRectangle(figure) && state.matrix.isAxisAligned() && figure.fill.alpha * state.alpha == 1)
        return hold({state.pixelBox(figure.box).intersected(state.clip), figure.fill.color});
    release(touched(figure.bounds(), state), Beneath::Paint);
    _target.drawFigure(figure, state);
}

void OcclusionCanvas::drawImage(const Image& image, const PaintState& state) {
    const Point origin{std::round(state.matrix.tx), std::round(state.matrix.ty)};
    // A patch remembers only a whole-pixel origin, so an image that is scaled, turned or off by a
    // fraction cannot be held.
    if (state.matrix != Matrix::translation(origin) || image.rect().area() < LEAST_AREA) {
        release(touched(image.rect(), state), Beneath::Paint);
        return _target.drawImage(image, state);
    }

    const auto blend = [&](const Rect& area) {
        release(area, Beneath::Paint);
        _target.drawImage(image, {state.matrix, area, state.alpha});
    };
    const Rect shown = image.coverage().visible.movedBy(origin).intersected(state.clip);
    const Rect core = image.coverage().opaque.movedBy(origin).intersected(shown);
    if (state.alpha < 1 || core.area() < LEAST_AREA)
        return blend(shown);
    hold({.area = core, .image = image.shared_from_this(), .origin = origin});
    // The edges lie outside the core, so releasing them leaves the new patch whole.
    for (const Rect& edge : around(shown, core))
        if (!edge.isEmpty())
            blend(edge);
}

void OcclusionCanvas::drawArt(const ArtDrawing& drawing, const PaintState& state) {
    release(touched(drawing.bounds(), state), Beneath::Paint);
    _target.drawArt(drawing, state);
}

void OcclusionCanvas::drawText(const TextLayout& text, const PaintState& state) {
    // The text is not measured here, so everything held within the clip is painted first.
    release(state.clip, Beneath::Paint);
    _target.drawText(text, state);
}

void OcclusionCanvas::tint(Color color, double amount) {
    // A patch still held would reach the target after the tint and miss it.
    flush();
    _target.tint(color, amount);
}

void OcclusionCanvas::keepInside(const Image& mask) {
    flush();
    _target.keepInside(mask);
}

void OcclusionCanvas::hold(Patch patch) {
    release(patch.area, Beneath::Drop);
    if (!patch.area.isEmpty())
        _held.push_back(std::move(patch));
}

void OcclusionCanvas::release(const Rect& area, Beneath what) {
    // Backward, so that the remnants, which go to the end, are not looked at again.
    for (std::size_t i = _held.size(); i-- > 0;) {
        const Rect overlap = _held[i].area.intersected(area);
        if (overlap.isEmpty())
            continue;
        // The last patch takes the place of this one; it is never one that the loop has yet to
        // visit.
        const Patch patch = std::exchange(_held[i], _held.back());
        _held.pop_back();
        if (what == Beneath::Paint)
            paint(patch, overlap);
        for (const Rect& remnant : around(patch.area, overlap))
            if (!remnant.isEmpty())
                _held.push_back({remnant, patch.color, patch.image, patch.origin});
    }
}

void OcclusionCanvas::paint(const Patch& patch, const Rect& area) {
    if (patch.image)
        _target.drawImage(*patch.image, {Matrix::translation(patch.origin), area});
    else
        _target.drawFigure({.box = area, .fill = {patch.color}}, {.clip = area});
}

void OcclusionCanvas::flush() {
    for (const Patch& patch : std::exchange(_held, {}))
        paint(patch, patch.area);
}

} // namespace corvane
