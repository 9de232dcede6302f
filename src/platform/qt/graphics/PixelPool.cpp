/*
 * Lends out image memory that comes back to a short list of spares through giveBack(), which Qt
 * calls when the last copy of the image is gone. A spare is reused only for exactly its own size.
 */
#include "platform/qt/graphics/PixelPool.h"

#include "platform/display/render/RasterCache.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace corvane {
namespace {

constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;
// 65,536 pixels: 256 by 256 is pooled, 255 by 256 is not.
constexpr qsizetype SMALLEST_PIXELS = 64 << 10;
constexpr std::size_t MAX_SPARES = 6;

// Not local to a function: it must outlive the raster cache, which is, and so is made later.
std::deque<std::unique_ptr<QImage>> spares;

void giveBack(void* memory) {
    spares.emplace_back(static_cast<QImage*>(memory));
    // The spare that was freed longest ago goes first.
    if (spares.size() > MAX_SPARES)
        spares.pop_front();
}

std::unique_ptr<QImage> take(QSize size) {
    const auto spare = std::ranges::find_if(spares, [&](const auto& image) { return image->size() == size; });
    if (spare == spares.end())
        return std::make_unique<QImage>(size, FORMAT);
    auto memory = std::move(*spare);
    spares.erase(spare);
    return memory;
}

} // namespace

QImage pooledImage(int width, int height) {
    const bool isUpToAQuarterWindow = RasterCache::shared().isSmall({0, 0, 2.0 * width, 2.0 * height});
    if (qsizetype{width} * height < SMALLEST_PIXELS || !isUpToAQuarterWindow)
        return {width, height, FORMAT};
    // Ownership passes to the returned image, whose cleanup hands this pointer to giveBack().
    QImage* memory = take({width, height}).release();
    return {memory->bits(), width, height, memory->bytesPerLine(), FORMAT, giveBack, memory};
}

} // namespace corvane
