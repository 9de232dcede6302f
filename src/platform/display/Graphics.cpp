/*
 * Keeps figures in the order they were added and derives bounds, hits and painting from that list.
 * The owner is told before the list changes, since its cached bounds and rasters come from it.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/render/GraphicsBackend.h"

#include <algorithm>
#include <cmath>

namespace corvane {

bool Figure::contains(Point point) const {
    const Rect outline = bounds();
    // This also turns away outlines without area, so the divisions below never meet a zero half.
    if (!outline.contains(point))
        return false;
    const Point half{outline.width / 2, outline.height / 2};
    const Point away{std::abs(point.x - outline.center().x), std::abs(point.y - outline.center().y)};
    if (kind == Kind::Ellipse)
        return std::hypot(away.x / half.x, away.y / half.y) <= 1;
    const double radius = std::min({cornerRadius, half.x, half.y});
    // Only the part of the distance that reaches into the corner zone counts. In a 100 by 50 box
    // with radius 10, a point 48 and 23 from the centre leaves 8 and 8, about 11.3, and misses.
    return std::hypot(std::max(away.x - half.x + radius, 0.0), std::max(away.y - half.y + radius, 0.0)) <= radius;
}

void Graphics::clear() {
    if (_figures.empty())
        return;
    _owner.contentWillChange();
    _figures.clear();
}

void Graphics::drawRect(const Rect& box, const Fill& fill, const Stroke& stroke) {
    add({Figure::Kind::Rectangle, box, 0, fill, stroke});
}

void Graphics::drawRoundRect(const Rect& box, double cornerRadius, const Fill& fill, const Stroke& stroke) {
    add({Figure::Kind::Rectangle, box, cornerRadius, fill, stroke});
}

void Graphics::drawEllipse(const Rect& box, const Fill& fill, const Stroke& stroke) {
    add({Figure::Kind::Ellipse, box, 0, fill, stroke});
}

void Graphics::add(const Figure& figure) {
    // One sum checks all four numbers, as NaN or infinity in any of them carries through.
    if (!std::isfinite(figure.box.right() + figure.box.bottom()) || figure.box.width < 0 || figure.box.height < 0)
        return;
    _owner.contentWillChange();
    _figures.push_back(figure);
}

Rect Graphics::bounds() const {
    Rect all;
    for (const Figure& figure : _figures)
        all = all.united(figure.bounds());
    return all;
}

bool Graphics::contains(Point point) const {
    return std::any_of(_figures.begin(), _figures.end(), [&](const Figure& figure) { return figure.contains(point); });
}

bool Graphics::isRectangular() const {
    return _figures.size() == 1 && _figures.front().isPlainRectangle();
}

void Graphics::paint(Canvas& canvas, const PaintState& state) const {
    for (const Figure& figure : _figures)
        if (figure.fill.alpha > 0 || figure.stroke.width > 0)
            canvas.drawFigure(figure, state);
}

void Graphics::paintSilhouette(Canvas& canvas, const PaintState& state) const {
    for (const Figure& figure : _figures)
        canvas.drawFigure({figure.kind, figure.box, figure.cornerRadius}, state);
}

} // namespace corvane
