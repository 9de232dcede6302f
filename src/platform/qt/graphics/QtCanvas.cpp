/*
 * Paints figures, images, SVG art and text onto a QImage through one QPainter. The draw methods go
 * through prepare, which gives up when the clip misses the canvas and otherwise sets clip,
 * transform and opacity afresh. The painter keeps its state between calls, so _clip mirrors the
 * clip it holds, and hints or modes that prepare doesn't touch must be set or restored by the
 * method that needs them. Plain upright rectangles bypass the brush and pen and are filled in
 * whole pixels.
 */
#include "platform/qt/graphics/QtCanvas.h"

#include "platform/qt/graphics/QtGeometry.h"
#include "platform/qt/graphics/QtImage.h"
#include "platform/qt/graphics/QtTextLayout.h"
#include "platform/qt/graphics/SvgDrawing.h"

#include <span>
#include <utility>

namespace corvane {
namespace {

QBrush brushFor(const Figure& figure) {
    const Fill& fill = figure.fill;
    // The gradient runs down the box in the figure's own coordinates, and both stops share one
    // alpha.
    if (!fill.bottomColor)
        return toQt(fill.color, fill.alpha);
    QLinearGradient gradient(0, figure.box.y, 0, figure.box.bottom());
    gradient.setStops({{0, toQt(fill.color, fill.alpha)}, {1, toQt(*fill.bottomColor, fill.alpha)}});
    return gradient;
}

QPen penFor(const Stroke& stroke) {
    // Qt takes a pen of width 0 as a one-pixel line, so no stroke has to be asked for as NoPen.
    if (stroke.width <= 0)
        return Qt::NoPen;
    return {toQt(stroke.color, stroke.alpha), stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

} // namespace

// _clip starts as the whole canvas, which matches a painter without a clip.
QtCanvas::QtCanvas(QImage& target)
    : _painter(&target), _whole{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())},
      _clip(_whole) {
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

/// False when nothing would show.
bool QtCanvas::prepare(const PaintState& state) {
    const Rect clip = state.clip.intersected(_whole);
    if (clip.isEmpty())
        return false;
    // The clip is in target pixels, but setClipRect reads its argument through the current
    // transform, so that is reset first. An unchanged clip costs nothing.
    if (std::exchange(_clip, clip) != clip) {
        _painter.resetTransform();
        _painter.setClipRect(toQt(clip).toRect());
    }
    _painter.setTransform(toQt(state.matrix));
    _painter.setOpacity(state.alpha);
    return true;
}

void QtCanvas::drawFigure(const Figure& figure, const PaintState& state) {
    if (figure.box.isEmpty())
        return;
    // The box is already in pixels here, so prepare gets the clip without the matrix, and the
    // state's alpha goes into the colour: 0.5 on a fill of 0.5 gives 0.25. Cutting the box to the
    // canvas also bounds the strip that fill allocates.
    if (isFlatRectangle(figure) && state.matrix.isAxisAligned()) {
        // On whole pixels: sharp edges, and Qt's fastest fill.
        const Rect box = state.pixelBox(figure.box).intersected(state.clip).intersected(_whole);
        if (!box.isEmpty() && prepare({.clip = state.clip}))
            fill(toQt(box).toRect(), toQt(figure.fill.color, figure.fill.alpha * state.alpha));
    } else if (prepare(state)) {
        _painter.setBrush(brushFor(figure));
        _painter.setPen(penFor(figure.stroke));
        if (figure.kind == Figure::Kind::Ellipse)
            _painter.drawEllipse(toQt(figure.box));
        else
            _painter.drawRoundedRect(toQt(figure.box), figure.cornerRadius, figure.cornerRadius);
    }
}

void QtCanvas::fill(const QRect& box, const QColor& color) {
    if (color.alpha() == 255)
        return _painter.fillRect(box, color);
    // A translucent fill would go through Qt's thread pool, and wait for it. Blending a strip over and over is quicker.
    constexpr int STRIP_HEIGHT = 16;
    // A box 40 high takes strips at 0, 16 and 32, the last cut to 8 rows.
    QImage strip(box.width(), STRIP_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    strip.fill(color);
    // An earlier drawImage may have left smoothing on.
    _painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int y = 0; y < box.height(); y += STRIP_HEIGHT)
        _painter.drawImage(box.x(), box.y() + y, strip, 0, 0, box.width(), std::min(STRIP_HEIGHT, box.height() - y));
}

void QtCanvas::drawImage(const Image& image, const PaintState& state) {
    if (!prepare(state))
        return;
    // While smoothing is on, Qt shuns its direct blends even for an image that is only moved.
    _painter.setRenderHint(QPainter::SmoothPixmapTransform, _painter.transform().type() > QTransform::TxTranslate);
    _painter.drawImage(0, 0, static_cast<const QtImage&>(image).pixels());
}

void QtCanvas::drawArt(const ArtDrawing& drawing, const PaintState& state) {
    if (prepare(state))
        static_cast<const SvgDrawing&>(drawing).draw(_painter);
}

// The clip is mapped back into the text's coordinates to find the lines in view. prepare must run
// first, as it updates _clip.
void QtCanvas::drawText(const TextLayout& text, const PaintState& state) {
    if (prepare(state))
        static_cast<const QtTextLayout&>(text).draw(_painter, state.matrix.inverted().map(_clip));
}

// By hand: Qt would wake its thread pool for this, which takes longer than tinting a label does.
void QtCanvas::tint(Color color, double amount) {
    // With amount 0.5 the share is 128, and mixing 0 towards 255 gives (255 * 128 + 127) / 255 =
    // 128. The 127 rounds to the nearest value.
    const int share = qRound(std::clamp(amount, 0.0, 1.0) * 255);
    const auto mix = [share](int own, int tinted) { return (own * (255 - share) + tinted * share + 127) / 255; };
    // The rows are read as QRgb, so the target needs a 32-bit format. Clip and transform play no
    // part.
    auto& image = static_cast<QImage&>(*_painter.device());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            // The tint takes the pixel's own alpha and is premultiplied like the pixel, so
            // transparent pixels stay transparent and edges keep their softness.
            const QRgb full = qPremultiply((pixel & 0xFF000000) | (color & 0xFFFFFF));
            pixel = qRgba(mix(qRed(pixel), qRed(full)), mix(qGreen(pixel), qGreen(full)),
                          mix(qBlue(pixel), qBlue(full)), qAlpha(pixel));
        }
    }
}

void QtCanvas::keepInside(const Image& mask) {
    // DestinationIn scales what is already painted by the mask's alpha. prepare never sets the
    // mode, so it must go back to SourceOver for later draws.
    _painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    drawImage(mask, {.clip = _whole});
    _painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace corvane
