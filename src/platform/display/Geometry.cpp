/*
 * Does the arithmetic on rectangles and affine transforms that placement, painting and hit testing
 * rest on. Its functions change nothing in place and return new values. Degenerate input is not
 * reported: it shows up as an empty rectangle or as numbers that are not finite.
 */
#include "platform/display/Geometry.h"

#include "platform/data/Number.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Rect::contains(Point point) const {
    // The right and bottom edges lie outside, so boxes side by side never share a point: a box
    // from 0 to 10 holds 0 but not 10.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes apart give a negative size, such as 10 - 20 = -10, which becomes the rectangle that
    // united() skips.
    return shared.isEmpty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::movedBy(Point offset) const {
    return {x + offset.x, y + offset.y, width, height};
}

Rect Rect::rounded() const {
    // Edges are rounded, not sizes, so neighbours that share an edge still do: 0.4 to 1.6 becomes
    // 0 to 2.
    return between({roundHalfUp(x), roundHalfUp(y)}, {roundHalfUp(right()), roundHalfUp(bottom())});
}

Rect Rect::roundedOut() const {
    return between({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
}

Matrix Matrix::rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

Matrix Matrix::mapping(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Every comparison with NaN is false, so contains() rejects a point sent through such an
    // inverse.
    const double factor = determinant == 0 ? NOT_A_NUMBER : 1 / determinant;
    return {d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
}

Rect Matrix::map(const Rect& rect) const {
    // From the size rather than from opposite corners, so that moving a rectangle never changes its size by a hair.
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that runs left or up pulls the corner with it: a 10 by 20 box at the origin turned by
    // 90 degrees starts at x = -20 and measures 20 by 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace corvane
