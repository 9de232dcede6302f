#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

namespace corvane {

/// A swipe, named for the way the finger went. Points are in stage coordinates.
class GestureEvent : public Event {
public:
    static constexpr EventType<GestureEvent> SWIPE_UP{"swipeUp"};
    static constexpr EventType<GestureEvent> SWIPE_DOWN{"swipeDown"};
    static constexpr EventType<GestureEvent> SWIPE_LEFT{"swipeLeft"};
    static constexpr EventType<GestureEvent> SWIPE_RIGHT{"swipeRight"};

    struct Params {
        Point velocity;
        Point mouseDown;
        Point mouse;
    };

    GestureEvent(EventType<GestureEvent> type, const Params& params)
        : Event(type), velocity_x(params.velocity.x), velocity_y(params.velocity.y), mousedown_x(params.mouseDown.x),
          mousedown_y(params.mouseDown.y), mouse_x(params.mouse.x), mouse_y(params.mouse.y) {}

    double velocity_x;
    double velocity_y;
    double mousedown_x;
    double mousedown_y;
    double mouse_x;
    double mouse_y;
};

} // namespace corvane
