/*
 * Replaces the pixels a bitmap shows and paints them in one of two ways: a turned, skewed or large
 * picture is transformed while it is drawn, and a small upright one is drawn from a cached copy.
 */
#include "platform/display/Bitmap.h"

#include "platform/data/Number.h"
#include "platform/display/render/RasterCache.h"

namespace corvane {

void Bitmap::setBitmapData(BitmapData data) {
    if (data == _data)
        return;
    contentWillChange();
    _data = std::move(data);
}

void Bitmap::paintContent(Canvas& canvas, const PaintState& state) const {
    const Image* image = _data.image();
    // A transparent area has a size but no image, so it paints nothing yet still has bounds.
    if (!image)
        return;
    const Rect pixels = image->rect();
    const Rect target = state.pixelBox(contentBounds());
    RasterCache& cache = RasterCache::shared();
    if (!state.matrix.isAxisAligned() || !cache.isSmall(target))
        return canvas.drawImage(*image->unpacked(), state.transformed(Matrix::mapping(pixels, contentBounds())));

    // Resampled once to the size shown: it looks better than scaling while painting, and later frames only blend.
    const auto resample = [&] { return image->scaled(toInt32(target.width), toInt32(target.height)); };
    const Raster shown = cache.obtain(image->rasterId, {target.width, target.height}, resample);
    canvas.drawImage(*shown, state.withMatrix(Matrix::mapping(shown->rect(), state.mirrored(target))));
}

} // namespace corvane
