/*
 * Renders a run of SVG elements with QSvgRenderer and tests points against it. The elements are
 * wrapped in a document of their own, measured as one group, and then drawn into their bounds at
 * their natural size.
 */
#include "platform/qt/graphics/SvgDrawing.h"

#include "platform/qt/graphics/QtGeometry.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <stdexcept>

namespace corvane {
namespace {

const QString TRANSPARENT = QStringLiteral("opacity=\"0\"");

std::unique_ptr<QSvgRenderer> load(const QString& definitions, const QString& elements) {
    const QString document = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                             R"(viewBox="0 0 1 1"><defs>)" +
                             definitions + R"(</defs><g id="-all">)" + elements + "</g></svg>";
    auto renderer = std::make_unique<QSvgRenderer>(document.toUtf8());
    if (!renderer->isValid())
        throw std::runtime_error("the drawing is not valid SVG");
    return renderer;
}

/// Outlining a stroke leaves noise in the last digits, which would show in the sizes that layouts are made from.
double tidy(double coordinate) {
    // Rounds to 1/64, so 10.0001 becomes 10.
    return std::round(coordinate * 64) / 64;
}

} // namespace

SvgDrawing::SvgDrawing(const QString& definitions, const QString& elements) : _renderer(load(definitions, elements)) {
    const QRectF box = _renderer->boundsOnElement("-all");
    _bounds = Rect::between({tidy(box.left()), tidy(box.top())}, {tidy(box.right()), tidy(box.bottom())});
    // The placeholder view box gives way to the measured bounds, so rendering into bounds of that
    // size doesn't scale.
    _renderer->setViewBox(toQt(_bounds));
    // Qt paints nothing for such shapes, yet they should still react to points. The search also
    // finds fill-opacity and stroke-opacity of 0.
    if (elements.contains(TRANSPARENT)) {
        _hitRenderer = load(definitions, QString(elements).replace(TRANSPARENT, "opacity=\"1\""));
        _hitRenderer->setViewBox(toQt(_bounds));
    }
}

SvgDrawing::~SvgDrawing() = default;

Point SvgDrawing::moveToOrigin() {
    // The view box stays as it was, so rendering into the moved bounds shifts the drawing.
    const Point corner = _bounds.topLeft();
    _bounds = {0, 0, _bounds.width, _bounds.height};
    return corner;
}

bool SvgDrawing::contains(Point point) const {
    if (!_bounds.contains(point))
        return false;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter painter(&pixel);
    // Puts the point at the centre of the single pixel: 10 moves to 0.5. Any alpha left there
    // counts as a hit.
    painter.translate(0.5 - point.x, 0.5 - point.y);
    (_hitRenderer ? _hitRenderer : _renderer)->render(&painter, toQt(_bounds));
    painter.end();
    return qAlpha(pixel.pixel(0, 0)) > 0;
}

void SvgDrawing::draw(QPainter& painter) const {
    if (!_bounds.isEmpty())
        _renderer->render(&painter, toQt(_bounds));
}

} // namespace corvane
