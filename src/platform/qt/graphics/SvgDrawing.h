#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <QString>

class QPainter;
class QSvgRenderer;

namespace corvane {

/// A run of SVG elements that is always drawn as a whole.
class SvgDrawing final : public ArtDrawing {
public:
    SvgDrawing(const QString& definitions, const QString& elements);
    ~SvgDrawing() override;

    /// Moves the drawing so that its bounds start at the origin, and returns where they started.
    Point moveToOrigin();

    Rect bounds() const override { return _bounds; }
    bool contains(Point point) const override;
    void draw(QPainter& painter) const;

private:
    std::unique_ptr<QSvgRenderer> _renderer;
    /// Only for a drawing with fully transparent shapes: the same with those opaque.
    std::unique_ptr<QSvgRenderer> _hitRenderer;
    Rect _bounds;
};

} // namespace corvane
