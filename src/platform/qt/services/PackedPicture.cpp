/*
 * Keeps pictures in their packed form and decodes them again on demand. A picture itself has only
 * a weak pointer to its pixels, while a shared list holds the latest ones alive.
 */
#include "platform/qt/services/PackedPicture.h"

#include "platform/qt/services/PictureDecoder.h"

namespace corvane {
namespace {

/// In pixels of four bytes. The newest picture is kept whatever its size.
constexpr double KEPT_AREA = 768 << 10;

} // namespace

// The limit is 786432 pixels. Two pictures of 512 by 768 just fit, and a third pushes out the
// oldest.
void RecentPixels::keep(std::shared_ptr<const Image> pixels) {
    _area += pixels->rect().area();
    _kept.push_back(std::move(pixels));
    while (_area > KEPT_AREA && _kept.size() > 1) {
        _area -= _kept.front()->rect().area();
        _kept.pop_front();
    }
}

PackedPicture::PackedPicture(std::string bytes, std::shared_ptr<const Image> pixels,
                             std::shared_ptr<RecentPixels> recent)
    : _bytes(std::move(bytes)), _width(pixels->width()), _height(pixels->height()), _recent(std::move(recent)),
      _pixels(pixels) {
    // Moved only here, after the initialisers have read the size and taken the weak pointer.
    _recent->keep(std::move(pixels));
}

std::shared_ptr<const Image> PackedPicture::unpacked() const {
    // Also finds pixels that have left the list but are still held elsewhere, which saves decoding
    // them twice.
    if (auto pixels = _pixels.lock())
        return pixels;
    auto pixels = decodePicture(_bytes);
    if (!pixels) // It has decoded before, so memory is short.
        return GraphicsBackend::current().createImage(1, 1);
    _pixels = pixels;
    _recent->keep(pixels);
    return pixels;
}

const Image::Coverage& PackedPicture::coverage() const {
    // Worked out once and then kept, so later calls need no pixels.
    if (!_coverage)
        _coverage = unpacked()->coverage();
    return *_coverage;
}

} // namespace corvane
