#pragma once

#include "framework/components/swipepane/GestureEvent.h"
#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

/// Follows a press on any of its children, estimates the pointer's velocity, and raises a GestureEvent for each axis on
/// which the release is fast enough. It listens to the stage itself, so a press ends even if the object has left it.
class GestureStage : public Sprite {
public:
    bool draggable() const { return _draggable; }
    /// Only a draggable tracker reacts to presses. A press under way still gets its release.
    virtual void setDraggable(bool draggable) { _draggable = draggable; }
    /// True from a press until its release.
    bool dragging() const { return _dragging; }

    double swipeThreshold = 15;
    /// Movement this near the press point adds no velocity.
    double deadZone = 20;
    double swipeDivide = 3;
    /// A decaying sum of the pointer's steps. It keeps its value from the release until the next press.
    double gesture_velocityX = 0;
    double gesture_velocityY = 0;

protected:
    void construct() override;
    /// Where a subclass tunes the tracker.
    virtual void setInitialProperties() {}

    virtual void addedToStageHandler();
    virtual void mouseDownHandler(const PointerEvent& event);
    virtual void mouseMoveHandler(const PointerEvent& event);
    virtual void mouseUpHandler(const PointerEvent& event);
    virtual void mouseLeaveHandler() {}

    void addMouseUp();
    void removeMouseUp();
    void addMouseLeave();
    void removeMouseLeave();
    void removeMouseMove();

    /// In stage coordinates.
    Point clickPoint() const { return _clickPoint; }

    double gesture_decay = 0.8;
    double gesture_decel = 0.95;

private:
    static constexpr double DECAY_INTERVAL = 30;

    void onPress(const PointerEvent& event);
    void decay();
    void testSwipe(double velocity, EventType<GestureEvent> backward, EventType<GestureEvent> forward,
                   const GestureEvent::Params& params);

    Timer _decayTimer{DECAY_INTERVAL};
    Point _clickPoint;
    Point _lastPoint;
    bool _draggable = true;
    bool _dragging = false;
};

} // namespace corvane
