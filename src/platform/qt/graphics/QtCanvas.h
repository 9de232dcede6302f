/*
 * Declares the canvas that paints on one QImage with a QPainter held open for as long as the
 * canvas lives.
 */
#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <QPainter>

namespace corvane {

class QtCanvas final : public Canvas {
public:
    // The target must outlive the canvas.
    explicit QtCanvas(QImage& target);

    void drawFigure(const Figure& figure, const PaintState& state) override;
    void drawImage(const Image& image, const PaintState& state) override;
    void drawArt(const ArtDrawing& drawing, const PaintState& state) override;
    void drawText(const TextLayout& text, const PaintState& state) override;
    void tint(Color color, double amount) override;
    void keepInside(const Image& mask) override;

private:
    bool prepare(const PaintState& state);
    void fill(const QRect& box, const QColor& color);

    QPainter _painter;
    // Declared before _clip, which is initialised from it.
    const Rect _whole;
    // The painter's present clip, in target pixels.
    Rect _clip;
};

} // namespace corvane
