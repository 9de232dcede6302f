#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/render/GraphicsBackend.h"

namespace corvane {

/// A drawing from a symbol. All shapes that show it at one size share one raster.
class ArtShape : public DisplayObject {
public:
    /// With `slice`, those margins of the drawing keep their size when the shape's parent is stretched.
    ArtShape(std::shared_ptr<const ArtDrawing> drawing, std::optional<Margins> slice)
        : _drawing(std::move(drawing)), _slice(slice) {}

    bool contentContains(Point point) const override;

protected:
    Rect contentBounds() const override { return _drawing->bounds(); }
    void paintContent(Canvas& canvas, const PaintState& state) const override;
    void paintSilhouette(Canvas& canvas, const PaintState& state) const override { paintContent(canvas, state); }
    bool isRectangular() const override { return false; }

private:
    Margins stretchedMargins() const;
    Margins pixelMargins(const Matrix& matrix) const;
    void drawInto(Canvas& canvas, const Rect& target, const Margins& margins, const PaintState& state) const;

    std::shared_ptr<const ArtDrawing> _drawing;
    std::optional<Margins> _slice;
};

} // namespace corvane
