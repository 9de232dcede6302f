#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace corvane {

/// A row or column of dots, with a selector that slides to the current page's. With one page or none it is hidden.
class PageIndicator : public Sprite {
public:
    /// How the dots lie from the indicator's point: centred on it, or stretching away from it in that direction.
    enum class Orientation { Horizontal, Vertical, Left, Right, Up, Down };
    static constexpr Orientation INDICATOR_ORIENTATION_HORIZONTAL = Orientation::Horizontal;
    static constexpr Orientation INDICATOR_ORIENTATION_VERTICAL = Orientation::Vertical;
    static constexpr Orientation INDICATOR_ORIENTATION_LEFT = Orientation::Left;
    static constexpr Orientation INDICATOR_ORIENTATION_RIGHT = Orientation::Right;
    static constexpr Orientation INDICATOR_ORIENTATION_UP = Orientation::Up;
    static constexpr Orientation INDICATOR_ORIENTATION_DOWN = Orientation::Down;

    PageIndicator(double x, double y, Orientation orientation, bool clickable = true, double cellSize = 40,
                  double dotSize = 12)
        : _firstPosition{x, y}, _orientation(orientation), _clickable(clickable), _cellSize(cellSize),
          _dotSize(dotSize) {}

    void setCenterX(double x) { setX(x); }
    void setCenterY(double y) { setY(y); }
    void setOrientation(Orientation orientation);

    int page() const { return _page; }
    void setPage(int page);
    int maxpage() const { return _maxpage; }
    void setMaxpage(int count);

    /// Gets the page of a tapped dot. The indicator does not turn the pane: the handler does, if it should.
    void setPageClickHandler(CallbackOf<int> handler) { _onPageClick = std::move(handler); }

protected:
    void construct() override;

    virtual void addSelector();
    virtual Ref<DisplayObject> createIndicatorPage() const;
    virtual void centerDotContainer();
    virtual bool isHorizontal() const;
    virtual void pageClick(int page);

    const Ref<Sprite> _dotContainer = create<Sprite>();
    Ref<DisplayObject> _selector;

private:
    void rebuild();
    void addPage(int page, Sprite& selectorMask);
    Point cellPosition(int page) const;
    Point dotPosition(int page) const;

    const Point _firstPosition;
    Orientation _orientation;
    const bool _clickable;
    const double _cellSize;
    const double _dotSize;
    int _page = 0;
    int _maxpage = 0;
    CallbackOf<int> _onPageClick;
    Tween _pageTween;
};

} // namespace corvane
