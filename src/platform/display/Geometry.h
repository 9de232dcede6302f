#pragma once

#include <cstdint>

namespace corvane {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b);

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double area() const { return width * height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    /// It has no area.
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const;
    Rect intersected(const Rect& other) const;
    /// A rectangle with neither width nor height stands for nothing, and adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    Rect movedBy(Point offset) const;
    /// With every edge on the nearest whole number.
    Rect rounded() const;
    /// The smallest rectangle with whole edges that holds this one.
    Rect roundedOut() const;
};

struct Margins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    /// Stretches and moves `from` onto `to`.
    static Matrix mapping(const Rect& from, const Rect& to);

    bool operator==(const Matrix&) const = default;
    bool isAxisAligned() const { return b == 0 && c == 0; }
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    /// A transform that flattens everything has no inverse; the result then maps every point to NaN.
    Matrix inverted() const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounds of the transformed rectangle.
    Rect map(const Rect& rect) const;
};

} // namespace corvane
