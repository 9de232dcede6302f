#pragma once

#include "framework/components/swipepane/SwipePane.h"

namespace corvane {

/// A pane whose content runs on after a drag, slows down, and springs back from beyond either end.
/// At rest it costs nothing: its frame timer runs only during that motion.
class SwipePaneScroll : public SwipePane {
public:
    /// The motion has come to rest. A motion that a press stops does not raise it.
    static constexpr EventType<> CONTENT_MOVE_STOP{"content_move_stop"};

    SwipePaneScroll(double width, double height, double gutter = 0.1, double minPaddingX = 10, double minPaddingY = 10,
                    Direction direction = Direction::Horizontal)
        : SwipePane(width, height, gutter, minPaddingX, minPaddingY, direction) {}

    bool scrolling() const { return _motion.running(); }
    /// Takes the velocity away. `fixPosition` also ends a drag, and lets content beyond an end spring back.
    void forceStopScroll(bool fixPosition = false);
    /// Back to the start, in a second or at once.
    void resetPosition(bool animate = true);

    void addClip(const Ref<DisplayObject>& clip) override;
    /// Also goes back to the start.
    void removeAllClips() override;
    /// Should the next content end before that position, it springs back into view.
    void removeAllClipsAndRetainPosition() { SwipePane::removeAllClips(); }

protected:
    void mouseDownHandler(const PointerEvent& event) override;
    void containerStopDrag() override;
    Ref<Scrollbar> createScrollbar() const override;

private:
    void startMotion();
    void onFrame();

    Timer _motion = Timer::everyFrame();
};

} // namespace corvane
