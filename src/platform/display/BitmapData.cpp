/*
 * Makes handles on shared pixels whose size in units is kept apart from the number of pixels
 * behind it. A capture starts as a transparent area, which settles its whole-unit size, and then
 * gains an image.
 */
#include "platform/display/BitmapData.h"

#include "platform/data/Number.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// A larger capture is taken at a lower density.
constexpr double MAX_CAPTURE_PIXELS = 4096;

} // namespace

BitmapData::BitmapData(std::shared_ptr<const Image> image)
    : _image(std::move(image)), _width(_image ? _image->width() : 0), _height(_image ? _image->height() : 0) {}

BitmapData BitmapData::transparent(double width, double height) {
    BitmapData data;
    data._width = std::max(wholePart(width), 0.0);
    data._height = std::max(wholePart(height), 0.0);
    return data;
}

BitmapData BitmapData::capture(const DisplayObject& object, const Rect& area) {
    BitmapData data = transparent(area.width, area.height);
    if (!data)
        return data;
    // With a view scale of 2, a 1000 by 500 area keeps density 2, because 4096 / 1000 is larger; a
    // 4096 by 100 area drops to 1.
    const double density =
        std::min(Stage::current().viewMatrix().a, MAX_CAPTURE_PIXELS / std::max(data._width, data._height));
    const Rect pixels = Rect{0, 0, data._width * density, data._height * density}.roundedOut();
    data._image =
        Renderer::flatten(object, Matrix::mapping({area.x, area.y, data._width, data._height}, pixels), pixels);
    return data;
}

Rect BitmapData::visibleBounds() const {
    if (!_image)
        return {};
    // Coverage is measured in pixels, so it is scaled back to units first.
    return Matrix::mapping(_image->rect(), {0, 0, _width, _height}).map(_image->coverage().visible).rounded();
}

} // namespace corvane
