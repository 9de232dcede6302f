/*
 * Finds which part of an image is visible and which part is surely opaque, by scanning the alpha
 * of its 32-bit rows. The result is worked out at the first request and then kept.
 */
#include "platform/qt/graphics/QtImage.h"

#include "platform/qt/graphics/QtGeometry.h"

#include <algorithm>

namespace corvane {
namespace {

const QRgb* lineOf(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

/// Whether every pixel from `begin` to `end` has this alpha. Without branches, so that the compiler vectorises it.
bool allHaveAlpha(const QRgb* begin, const QRgb* end, int alpha) {
    constexpr int STRIDE = 8;
    const QRgb wanted = qRgba(0, 0, 0, alpha);
    QRgb differences[STRIDE] = {};
    // XOR leaves zero alpha bits where a pixel matches, and OR gathers any mismatch. The colour
    // bits gather too, but the final test ignores them.
    for (; end - begin >= STRIDE; begin += STRIDE)
        for (int i = 0; i < STRIDE; ++i)
            differences[i] |= begin[i] ^ wanted;
    for (; begin < end; ++begin)
        differences[0] |= *begin ^ wanted;
    return std::ranges::all_of(differences, [](QRgb difference) { return qAlpha(difference) == 0; });
}

QRect visiblePart(const QImage& image) {
    QRect part;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = lineOf(image, y);
        int left = 0;
        int right = image.width();
        // Testing the middle pixel first spares most filled rows the full scan. Past this check
        // the row has a visible pixel, so both loops below must stop.
        if (qAlpha(line[right / 2]) == 0 && allHaveAlpha(line, line + right, 0))
            continue;
        while (qAlpha(line[left]) == 0)
            ++left;
        while (qAlpha(line[right - 1]) == 0)
            --right;
        // Rows visible from 3 to 6 and from 5 to 9 unite to 3 to 9.
        part |= QRect(left, y, right - left, 1);
    }
    return part;
}

/// The opaque run through the centre, grown up and down as far as it stays opaque: right for cards and panels.
QRect opaquePart(const QImage& image) {
    // If the centre pixel isn't opaque, the run is empty and the result has width 0.
    const QRgb* middle = lineOf(image, image.height() / 2);
    int left = image.width() / 2;
    int right = left;
    while (right < image.width() && qAlpha(middle[right]) == 255)
        ++right;
    while (left < right && left > 0 && qAlpha(middle[left - 1]) == 255)
        --left;

    // Rows are tested between `left` and `right` alone, so the rectangle never holds a pixel that
    // isn't opaque.
    const auto isOpaque = [&](int y) { return allHaveAlpha(lineOf(image, y) + left, lineOf(image, y) + right, 255); };
    int top = image.height() / 2;
    int bottom = top;
    while (top > 0 && isOpaque(top - 1))
        --top;
    while (bottom < image.height() && isOpaque(bottom))
        ++bottom;
    return {left, top, right - left, bottom - top};
}

} // namespace

const Image::Coverage& QtImage::coverage() const {
    // Without an alpha channel the whole image counts as both visible and opaque. A null image has
    // no rows to scan.
    if (!_coverage && (!_pixels.hasAlphaChannel() || _pixels.isNull()))
        _coverage = {rect(), rect()};
    else if (!_coverage)
        _coverage = {fromQt(visiblePart(_pixels)), fromQt(opaquePart(_pixels))};
    return *_coverage;
}

} // namespace corvane
