#include "platform/qt/graphics/QtCanvas.h"

#include "platform/qt/graphics/QtGeometry.h"
#include "platform/qt/graphics/QtImage.h"
#include "platform/qt/graphics/QtTextLayout.h"
#include "platform/qt/graphics/SvgDrawing.h"

#include <utility>

namespace corvane {
namespace {

QBrush brushFor(const Figure& figure) {
    const Fill& fill = figure.fill;
    if (!fill.bottomColor)
        return toQt(fill.color, fill.alpha);
    QLinearGradient gradient(0, figure.box.y, 0, figure.box.bottom());
    gradient.setStops({{0, toQt(fill.color, fill.alpha)}, {1, toQt(*fill.bottomColor, fill.alpha)}});
    return gradient;
}

QPen penFor(const Stroke& stroke) {
    if (stroke.width <= 0)
        return Qt::NoPen;
    return {toQt(stroke.color, stroke.alpha), stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

} // namespace

QtCanvas::QtCanvas(QImage& target)
    : _painter(&target), _whole{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())},
      _clip(_whole) {
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

/// False when nothing would show.
bool QtCanvas::prepare(const PaintState& state) {
    const Rect clip = state.clip.intersected(_whole);
    if (clip.isEmpty())
        return false;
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
    if (figure.isPlainRectangle() && !figure.fill.bottomColor && state.matrix.isAxisAligned()) {
        // On whole pixels: sharp edges, and Qt's fastest fill.
        const Rect box = state.pixelBox(figure.box).intersected(state.clip);
        if (!box.isEmpty() && prepare(state.withMatrix({})))
            _painter.fillRect(toQt(box).toRect(), toQt(figure.fill.color, figure.fill.alpha));
    } else if (prepare(state)) {
        _painter.setBrush(brushFor(figure));
        _painter.setPen(penFor(figure.stroke));
        if (figure.kind == Figure::Kind::Ellipse)
            _painter.drawEllipse(toQt(figure.box));
        else
            _painter.drawRoundedRect(toQt(figure.box), figure.cornerRadius, figure.cornerRadius);
    }
}

void QtCanvas::drawImage(const Image& image, const PaintState& state) {
    if (prepare(state))
        _painter.drawImage(0, 0, static_cast<const QtImage&>(image).pixels());
}

void QtCanvas::drawArt(const ArtDrawing& drawing, const PaintState& state) {
    if (prepare(state))
        static_cast<const SvgDrawing&>(drawing).draw(_painter);
}

void QtCanvas::drawText(const TextLayout& text, const PaintState& state) {
    if (prepare(state))
        static_cast<const QtTextLayout&>(text).draw(_painter, state.matrix.inverted().map(_clip));
}

void QtCanvas::tint(Color color, double amount) {
    prepare({.clip = _whole});
    _painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    _painter.fillRect(toQt(_whole), toQt(color, amount));
    _painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::keepInside(const Image& mask) {
    _painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    drawImage(mask, {.clip = _whole});
    _painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace corvane
