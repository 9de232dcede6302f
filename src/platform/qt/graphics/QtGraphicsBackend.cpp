/*
 * Creates the Qt versions of images, canvases and text layouts, and hands symbol reading to the
 * SVG reader. The casts in the canvas and here rely on objects coming from this same backend.
 */
#include "platform/qt/graphics/QtGraphicsBackend.h"

#include "platform/qt/graphics/PixelPool.h"
#include "platform/qt/graphics/QtCanvas.h"
#include "platform/qt/graphics/QtImage.h"
#include "platform/qt/graphics/QtTextLayout.h"
#include "platform/qt/graphics/SvgSymbolReader.h"

#include <QFontMetricsF>

namespace corvane {

std::shared_ptr<Image> QtGraphicsBackend::createImage(int width, int height) {
    // Qt can't paint on an image without pixels, so each side is at least 1. The fill gives every
    // pixel a known start.
    QImage pixels = pooledImage(std::max(width, 1), std::max(height, 1));
    pixels.fill(Qt::transparent);
    return std::make_shared<QtImage>(std::move(pixels));
}

// The canvas paints straight into the image's pixels, so the image must outlive it.
std::unique_ptr<Canvas> QtGraphicsBackend::paintOn(Image& image) {
    return std::make_unique<QtCanvas>(static_cast<QtImage&>(image).pixels());
}

std::unique_ptr<TextLayout> QtGraphicsBackend::layOut(const RichText& text, const TextFormat& format,
                                                      std::optional<double> wrapWidth) {
    return std::make_unique<QtTextLayout>(text, format, wrapWidth);
}

double QtGraphicsBackend::ascent(const TextFormat& format) {
    return QFontMetricsF(QtTextLayout::fontFor(format)).ascent();
}

SymbolNode QtGraphicsBackend::readSymbol(std::string_view svg) {
    return readSvgSymbol(svg);
}

} // namespace corvane
