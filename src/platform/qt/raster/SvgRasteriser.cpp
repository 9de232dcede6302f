/*
 * Paints the SVG layers of a drawing over one another on a single canvas, and encodes that as a
 * PNG. The canvas does not exist until the first layer is painted, and takes its size from it. Bad
 * SVG, an unusable size and a drawing without layers all throw.
 */
#include "platform/qt/raster/SvgRasteriser.h"

#include "platform/data/Png.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace corvane {
namespace {

constexpr int MAX_SIDE = 4096;

QImage blankCanvas(QSizeF size) {
    // Put as a negation so that a size that is not a number fails as well.
    if (!(size.width() >= 1 && size.height() >= 1 && size.width() <= MAX_SIDE && size.height() <= MAX_SIDE))
        throw std::runtime_error("a drawing has no usable size");
    QImage canvas(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void paintLayer(QImage& canvas, const Drawing::Layer& layer, double scale) {
    QSvgRenderer renderer(QByteArray::fromStdString(layer.svg));
    if (!renderer.isValid())
        throw std::runtime_error("a layer is not valid SVG");
    const QRectF bounds(QPointF(layer.x, layer.y) * scale, QSizeF(renderer.defaultSize()) * scale);
    // A first layer of 20 by 10 at scale 2 makes a canvas of 40 by 20, and what later layers paint
    // beyond that is cut off.
    if (canvas.isNull())
        canvas = blankCanvas(bounds.size());
    QPainter painter(&canvas);
    renderer.render(&painter, bounds);
}

} // namespace

std::string SvgRasteriser::toPng(const Drawing& drawing) const {
    QImage canvas;
    for (const Drawing::Layer& layer : drawing.layers)
        paintLayer(canvas, layer, drawing.scale);
    if (canvas.isNull())
        throw std::runtime_error("a drawing is empty");
    // Not QImage::save(): it consults the image plug-ins, and doing so on several threads corrupts the heap.
    canvas.convertTo(QImage::Format_RGBA8888);
    // With four bytes to a pixel the rows have no padding, so the whole buffer is exactly width
    // times height times four bytes.
    const auto* pixels = reinterpret_cast<const char*>(canvas.constBits());
    return encodePng({pixels, pixels + canvas.sizeInBytes()}, static_cast<std::size_t>(canvas.width()));
}

} // namespace corvane
