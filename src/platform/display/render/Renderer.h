#pragma once

#include "platform/display/render/GraphicsBackend.h"

namespace corvane {

class DisplayObject;

/// Paints the display list on a canvas.
///
/// Every object's origin is put on a whole device pixel, counted from its parent's. So whatever moves keeps its very
/// pixels, and a cached bitmap is only ever blended, never resampled.
class Renderer {
public:
    explicit Renderer(Canvas& canvas, bool ignoreHints = false) : _canvas(canvas), _ignoreHints(ignoreHints) {}

    void paint(const DisplayObject& object, const PaintState& parent);

    /// The object's content, children and tint under `matrix`, as an image of the device pixels in `area`.
    static std::shared_ptr<Image> flatten(const DisplayObject& object, const Matrix& matrix, const Rect& area,
                                          bool ignoreHints = true);
    /// The device pixels that something with these exact bounds may touch, once it is moved to whole pixels.
    static Rect reach(const Rect& bounds);

private:
    void paintMasked(const DisplayObject& object, const DisplayObject& mask, PaintState state);
    void paintUnmasked(const DisplayObject& object, const PaintState& state);
    void paintDirectly(const DisplayObject& object, const PaintState& state);
    void paintTiles(const DisplayObject& object, const PaintState& state, const Rect& box);
    void paintCached(const DisplayObject& object, const PaintState& state, const Rect& part, bool isTile);
    void paintSilhouette(const DisplayObject& object, const PaintState& state);

    Canvas& _canvas;
    /// Inside a small cached object, caching its children as well would only cost memory.
    bool _ignoreHints;
};

/// An image of the device pixels in `area`, painted by `paint(canvas, state)` under `matrix`.
template <class Paint>
std::shared_ptr<Image> paintLayer(const Matrix& matrix, const Rect& area, Paint paint) {
    GraphicsBackend& backend = GraphicsBackend::current();
    auto image = backend.createImage(static_cast<int>(area.width), static_cast<int>(area.height));
    paint(*backend.paintOn(*image), PaintState{Matrix::translation({-area.x, -area.y}) * matrix, image->rect()});
    return image;
}

} // namespace corvane
