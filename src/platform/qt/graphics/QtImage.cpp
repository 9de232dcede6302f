#include "platform/qt/graphics/QtImage.h"

#include <algorithm>

namespace corvane {

Rect QtImage::visibleBounds() const {
    if (!_pixels.hasAlphaChannel())
        return rect();
    Rect bounds;
    for (int y = 0; y < height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(_pixels.constScanLine(y));
        int left = 0;
        int right = width();
        while (left < right && qAlpha(line[left]) == 0)
            ++left;
        while (left < right && qAlpha(line[right - 1]) == 0)
            --right;
        if (left < right)
            bounds = bounds.united({static_cast<double>(left), static_cast<double>(y), right - left + 0.0, 1});
    }
    return bounds;
}

} // namespace corvane
