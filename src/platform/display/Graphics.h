#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <vector>

namespace corvane {

class Canvas;
class DisplayObject;
struct PaintState;

struct Fill {
    Color color = 0;
    double alpha = 1;
    /// With this, a linear gradient from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
};

struct Stroke {
    double width = 0;
    Color color = 0;
    double alpha = 1;
};

struct Figure {
    enum class Kind { Rectangle, Ellipse };

    Kind kind = Kind::Rectangle;
    Rect box;
    double cornerRadius = 0;
    Fill fill;
    Stroke stroke;

    bool isPlainRectangle() const { return kind == Kind::Rectangle && cornerRadius == 0 && stroke.width == 0; }
    Rect bounds() const { return box.grown(stroke.width / 2); }
    bool contains(Point point) const;
};

/// The vector drawing of a shape or sprite. It is hit by its drawn shape, however transparent.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner) : _owner(owner) {}

    void clear();
    void drawRect(const Rect& box, const Fill& fill, const Stroke& stroke = {});
    void drawRoundRect(const Rect& box, double cornerRadius, const Fill& fill, const Stroke& stroke = {});
    void drawEllipse(const Rect& box, const Fill& fill, const Stroke& stroke = {});

    Rect bounds() const;
    bool contains(Point point) const;
    bool isRectangular() const;
    void paint(Canvas& canvas, const PaintState& state) const;
    void paintSilhouette(Canvas& canvas, const PaintState& state) const;

private:
    void add(const Figure& figure);

    DisplayObject& _owner;
    std::vector<Figure> _figures;
};

/// Gives a display object a vector drawing as its own content.
template <class Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return _graphics; }
    bool contentContains(Point point) const override { return _graphics.contains(point); }

protected:
    Rect contentBounds() const override { return _graphics.bounds(); }
    bool isRectangular() const override { return _graphics.isRectangular(); }
    void paintContent(Canvas& canvas, const PaintState& state) const override { _graphics.paint(canvas, state); }
    void paintSilhouette(Canvas& canvas, const PaintState& state) const override {
        _graphics.paintSilhouette(canvas, state);
    }

private:
    Graphics _graphics{*this};
};

} // namespace corvane
