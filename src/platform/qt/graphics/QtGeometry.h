/*
 * Converts rectangles, matrices and colours between the display code's types and Qt's.
 */
#pragma once

#include "platform/display/Geometry.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <algorithm>

namespace corvane {

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QTransform toQt(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

// The top byte of `color` is dropped: opacity comes from `alpha` alone, so 0xFF0000 with 0.5 is
// half-transparent red.
inline QColor toQt(Color color, double alpha) {
    QColor result = QColor::fromRgb(color & 0xFFFFFF);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

} // namespace corvane
