#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/render/RasterId.h"
#include "platform/display/text/RichText.h"

#include <memory>
#include <string_view>

// All that the display list needs of a painting library.
namespace corvane {

struct SymbolNode;

class Image : public std::enable_shared_from_this<Image> {
public:
    struct Coverage {
        Rect visible; ///< The smallest rectangle that holds every pixel that is not fully transparent.
        Rect opaque;  ///< A rectangle of fully opaque pixels, not always the largest.
    };

    virtual ~Image() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    /// Worked out once, so ask only when the image is finished.
    virtual const Coverage& coverage() const = 0;
    /// 0xAARRGGBB.
    virtual std::uint32_t pixel(int x, int y) const = 0;
    /// What a canvas can draw. An image that is kept in a packed form gives another; any other, itself.
    virtual std::shared_ptr<const Image> unpacked() const { return shared_from_this(); }
    /// A smoothly resampled copy.
    virtual std::shared_ptr<Image> scaled(int width, int height) const = 0;

    RasterId rasterId;
};

/// A piece of vector art.
class ArtDrawing {
public:
    virtual ~ArtDrawing() = default;
    virtual Rect bounds() const = 0;
    /// By its drawn shape, however transparent.
    virtual bool contains(Point point) const = 0;

    RasterId rasterId;
};

/// Shaped text with its top left corner at the origin. Positions count characters.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    /// Of the widest line.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual Rect caretAt(std::size_t position) const = 0;
    virtual std::size_t positionAt(Point point) const = 0;
    /// One step of the caret, which passes a letter with its marks as a whole.
    virtual std::size_t positionBefore(std::size_t position) const = 0;
    virtual std::size_t positionAfter(std::size_t position) const = 0;
};

struct PaintState {
    Matrix matrix; ///< To device pixels.
    Rect clip;     ///< In whole device pixels.
    double alpha = 1;

    PaintState transformed(const Matrix& inner) const { return {matrix * inner, clip, alpha}; }
    PaintState withMatrix(const Matrix& other) const { return {other, clip, alpha}; }
    /// The whole device pixels that a rectangle is shown in: at least one each way.
    Rect pixelBox(const Rect& local) const;
    /// The same box, with a negative size on each axis that the matrix mirrors.
    Rect mirrored(Rect box) const;
};

/// Whether the figure is a box of one colour, which is painted on whole pixels.
inline bool isFlatRectangle(const Figure& figure) {
    return figure.isPlainRectangle() && !figure.fill.bottomColor && !figure.box.isEmpty();
}

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void drawFigure(const Figure& figure, const PaintState& state) = 0;
    virtual void drawImage(const Image& image, const PaintState& state) = 0;
    virtual void drawArt(const ArtDrawing& drawing, const PaintState& state) = 0;
    virtual void drawText(const TextLayout& text, const PaintState& state) = 0;
    /// Moves every pixel toward the colour and keeps its opacity.
    virtual void tint(Color color, double amount) = 0;
    /// Erases the canvas wherever `mask`, an image of the same size, is transparent.
    virtual void keepInside(const Image& mask) = 0;
};

class GraphicsBackend {
public:
    /// Becomes the current back end for as long as it lives.
    GraphicsBackend();
    GraphicsBackend(const GraphicsBackend&) = delete;
    GraphicsBackend& operator=(const GraphicsBackend&) = delete;
    virtual ~GraphicsBackend();

    static GraphicsBackend& current();

    /// Fully transparent.
    virtual std::shared_ptr<Image> createImage(int width, int height) = 0;
    virtual std::unique_ptr<Canvas> paintOn(Image& image) = 0;

    /// Lines are aligned within `wrapWidth`, or without one within the widest line.
    virtual std::unique_ptr<TextLayout> layOut(const RichText& text, const TextFormat& format,
                                               std::optional<double> wrapWidth) = 0;
    /// From the top of a line to its baseline.
    virtual double ascent(const TextFormat& format) = 0;

    /// The art of that name, read on first use; none when there is no such symbol.
    const SymbolNode* symbol(std::string_view name);

    /// Throws std::runtime_error for art that cannot be shown as it is written.
    virtual SymbolNode readSymbol(std::string_view svg) = 0;

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

} // namespace corvane
