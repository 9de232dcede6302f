#pragma once

#include "framework/components/swipepane/GestureStage.h"
#include "platform/display/Tween.h"

namespace corvane {

class Scrollbar;
class Shape;

/// Lays clips of equal size on a grid behind a window, and lets the content be dragged along one axis. Released beyond
/// either end, it springs back. A vertical pane fills row by row, a horizontal one column by column.
class SwipePane : public GestureStage {
public:
    static constexpr EventType<> CONTENT_RESIZED{"content_resized"};
    /// At every press on the content, and at its release.
    static constexpr EventType<> CONTENT_DRAG{"content_drag"};
    static constexpr EventType<> CONTENT_RELEASE{"content_release"};
    static constexpr EventType<> CONTENT_MOVING{"content_moving"};
    /// At every move of the pointer beyond the dead zone along the scroll axis.
    static constexpr EventType<> DEADZONE_EXCEEDED{"deadzone_exceeded"};

    enum class Direction { Horizontal, Vertical };

    SwipePane(double width, double height, double gutter = 10, double minPaddingX = 10, double minPaddingY = 10,
              Direction direction = Direction::Horizontal);

    /// A clip whose size is not that of the cells has the grid measured again; the clips before it stay where they are.
    virtual void addClip(const Ref<DisplayObject>& clip);
    /// The later clips close up.
    virtual void removeClip(Ref<DisplayObject> clip);
    virtual void removeAllClips();
    const std::vector<Ref<DisplayObject>>& clips() const { return _clips; }
    void forceClipDimensions(double width, double height);
    void updateDimensions() { updateContainerDimensions(); }

    /// The next free cell, counted from 1. A value beyond the line that is being filled wraps into the next one.
    int currentColumn() const { return _cursor.column; }
    int currentRow() const { return _cursor.row; }
    virtual void setCurrentColumn(int column);
    virtual void setCurrentRow(int row);

    /// What moves: the clips, on a transparent rectangle that takes presses over the whole scroll extent.
    const Ref<Sprite>& container() const { return _container; }
    /// The size of that rectangle; never less than the pane's.
    const Rect& extent() const { return _extent; }

    double paneWidth() const { return _paneWidth; }
    double paneHeight() const { return _paneHeight; }
    /// Also gives the window that size again. The grid is not measured again.
    void setPaneSize(double width, double height);
    void setBackground(Color color, double alpha);

    /// The window, in the pane's coordinates.
    Rect getMaskArea() const;
    double maskWidth() const { return getMaskArea().width; }
    double maskHeight() const { return getMaskArea().height; }
    /// Moves and stretches the window. `x` and `y` are in the coordinates of the pane's parent.
    void overrideMaskDimensions(double x, double y, double width, double height);

    bool hasScrollbar() const { return _scrollbar != nullptr; }
    /// Each call drops the present bar; true makes one for the window as it is now.
    void setHasScrollbar(bool wanted);
    const Ref<Scrollbar>& scrollbar() const { return _scrollbar; }
    double scrollBarWidth() const { return _scrollBarWidth; }
    void setScrollBarWidth(double width);
    // A pane without a scrollbar ignores these two.
    void setScrollBarColor(Color color);
    void setPadding(double top, double bottom);

    void setDraggable(bool draggable) override;
    /// Lets go of the content in the middle of a press.
    void forceStop();
    /// Ends a drag with that velocity along the scroll axis, which throws a scroll pane's content.
    void forceMove(double velocity);

    /// Has no effect: the renderer already skips what lies outside the window.
    int setClipVisibilityDepth = 0;

protected:
    static constexpr double SNAP_SECONDS = 0.85;

    struct Grid {
        double clipW = 0;
        double clipH = 0;
        int maxCols = 1;
        int maxRows = 1;
        double spacing = 0;
        Point start;
        bool measured = false;
        bool forced = false;

        /// Where the cell in that column and row lies, both counted from 1.
        Point slot(int column, int row) const;
        /// The width and height of all cells with the spaces between them.
        Point size() const;
    };

    struct Cursor {
        int column = 1;
        int row = 1;
        Point position;
    };

    void construct() override;
    void mouseMoveHandler(const PointerEvent& event) override;
    void mouseUpHandler(const PointerEvent& event) override;
    void mouseLeaveHandler() override;
    virtual bool calculateDeadzone(Point pointer) const;
    virtual void containerStopDrag();

    virtual void swipeLeftHandler(const GestureEvent& event);
    virtual void swipeRightHandler(const GestureEvent& event);
    virtual void swipeUpHandler(const GestureEvent& event);
    virtual void swipeDownHandler(const GestureEvent& event);

    virtual Ref<Scrollbar> createScrollbar() const;
    /// Runs whenever the content may have moved or changed.
    virtual void updateClipDisplay() {}
    virtual void updateContainerDimensions();
    virtual Rect calculateDragBounds() const;

    virtual bool needsMeasuring(const DisplayObject& clip) const;
    virtual void setDimensions(const DisplayObject& clip);
    /// Runs after a clip has come or gone, before the layout update.
    virtual void onClipsChanged() {}
    virtual void incrementPosition();
    virtual void decrementPosition();
    double pageWidthPadded() const { return _paneWidth - 2 * _minPadding.x; }
    double pageHeightPadded() const { return _paneHeight - 2 * _minPadding.y; }
    double gutter() const { return _gutter; }
    /// How many cells of that size fit the room: at least one, whatever the numbers.
    static int cellsFitting(double room, double cell);

    // The scroll axis, for code that serves both directions.
    bool isVertical() const { return _direction == Direction::Vertical; }
    double along(Point point) const { return isVertical() ? point.y : point.x; }
    double paneLength() const { return along({_paneWidth, _paneHeight}); }
    /// The content runs from 0 at its start to the negative of this at its end.
    double scrollRange() const { return along({_extent.width, _extent.height}) - paneLength(); }
    double contentOffset() const { return along(_container->position()); }
    void setContentOffset(double offset);
    /// Positive beyond the start, negative beyond the end, else 0.
    double overshoot() const;
    double& axisVelocity() { return isVertical() ? gesture_velocityY : gesture_velocityX; }

    /// Replaces the position tween under way.
    void tweenContentTo(double offset, double seconds);
    bool tweening() const { return _pageTween.running(); }
    void killTweens() { _pageTween.stop(); }

    Grid _grid;
    Cursor _cursor;

private:
    static constexpr double MOVEMENT_INTERVAL = 35;

    void onContentPress();
    void onMovementTick();
    void letGo();

    double _paneWidth;
    double _paneHeight;
    const double _gutter;
    const Point _minPadding;
    const Direction _direction;
    Fill _backgroundFill{0xFFFFFF, 0};
    double _scrollBarWidth = 10;

    const Ref<Sprite> _bg = create<Sprite>();
    const Ref<Sprite> _container = create<Sprite>();
    const Ref<Shape> _bgScrollable;
    const Ref<Shape> _paneMask;
    Ref<Scrollbar> _scrollbar;

    std::vector<Ref<DisplayObject>> _clips;
    Rect _extent;

    Rect _dragBounds;
    Point _lastContentPosition;
    Timer _movementTimer{MOVEMENT_INTERVAL};
    Tween _pageTween;
};

} // namespace corvane
