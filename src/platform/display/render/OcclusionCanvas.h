#pragma once

#include "platform/display/render/GraphicsBackend.h"

namespace corvane {

/// Saves another canvas the work of painting what is covered later in the same frame.
///
/// Whatever is opaque is held back, and painted only where something translucent comes on top of it or nothing at all.
/// So most pixels of a frame are written once, however many backgrounds lie behind them.
class OcclusionCanvas final : public Canvas {
public:
    explicit OcclusionCanvas(Canvas& target) : _target(target) {}
    ~OcclusionCanvas() override { flush(); }

    void drawFigure(const Figure& figure, const PaintState& state) override;
    void drawImage(const Image& image, const PaintState& state) override;
    void drawArt(const ArtDrawing& drawing, const PaintState& state) override;
    void drawText(const TextLayout& text, const PaintState& state) override;
    void tint(Color color, double amount) override;
    void keepInside(const Image& mask) override;

private:
    /// An area that is still to be filled with a colour, or with an image whose corner lies at `origin`.
    struct Patch {
        Rect area;
        Color color = 0;
        std::shared_ptr<const Image> image;
        Point origin;
    };

    enum class Beneath { Paint, Drop };

    void hold(Patch patch);
    /// Takes `area` out of what is held back.
    void release(const Rect& area, Beneath what);
    void paint(const Patch& patch, const Rect& area);
    void flush();

    Canvas& _target;
    std::vector<Patch> _held; ///< They never overlap.
};

} // namespace corvane
