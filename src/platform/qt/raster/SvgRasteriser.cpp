#include "platform/qt/raster/SvgRasteriser.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace corvane {
namespace {

constexpr int MAX_SIDE = 4096;
/// For PNG this only trades size against time, and these pictures travel no further than loopback.
constexpr int FAST_COMPRESSION = 80;

QImage blankCanvas(QSizeF size) {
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
    QBuffer png;
    if (!canvas.save(&png, "PNG", FAST_COMPRESSION))
        throw std::runtime_error("a drawing is empty");
    return png.data().toStdString();
}

} // namespace corvane
