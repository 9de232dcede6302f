/*
 * Wraps a QImage that the canvas paints on and draws from.
 */
#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <QImage>

namespace corvane {

/// Pixels in a format that Qt blends fastest. It may be made on any thread.
class QtImage final : public Image {
public:
    // Both formats hold 32 bits a pixel, which the code reading rows as QRgb depends on.
    explicit QtImage(QImage pixels) : _pixels(std::move(pixels)) {
        _pixels.convertTo(_pixels.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }

    int width() const override { return _pixels.width(); }
    int height() const override { return _pixels.height(); }
    const Coverage& coverage() const override;
    std::uint32_t pixel(int x, int y) const override { return _pixels.pixel(x, y); }
    // The copy goes through the constructor, which settles its format again.
    std::shared_ptr<Image> scaled(int width, int height) const override {
        return std::make_shared<QtImage>(
            _pixels.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    QImage& pixels() { return _pixels; }
    const QImage& pixels() const { return _pixels; }

private:
    QImage _pixels;
    // Filled by the first coverage() call and not renewed, so ask once the painting is done.
    mutable std::optional<Coverage> _coverage;
};

} // namespace corvane
