#pragma once

#include "platform/events/Event.h"

namespace corvane {

/// A swipe, named for the way the finger went. Points are in stage coordinates.
class GestureEvent : public Event {
public:
    static constexpr EventType<GestureEvent> SWIPE_UP{"swipeUp"};
    static constexpr EventType<GestureEvent> SWIPE_DOWN{"swipeDown"};
    static constexpr EventType<GestureEvent> SWIPE_LEFT{"swipeLeft"};
    static constexpr EventType<GestureEvent> SWIPE_RIGHT{"swipeRight"};

    struct GestureParams {
        double velocity_x;
        double velocity_y;
    };
    struct MouseParams {
        double mousedown_x;
        double mousedown_y;
        double mouse_x;
        double mouse_y;
    };
    struct Params {
        GestureParams params_gesture;
        MouseParams params_mouse;
    };

    GestureEvent(EventType<GestureEvent> type, const Params& params)
        : Event(type), params_gesture(params.params_gesture), params_mouse(params.params_mouse) {}

    GestureParams params_gesture;
    MouseParams params_mouse;

    double velocity_x = params_gesture.velocity_x;
    double velocity_y = params_gesture.velocity_y;
    double mousedown_x = params_mouse.mousedown_x;
    double mousedown_y = params_mouse.mousedown_y;
    double mouse_x = params_mouse.mouse_x;
    double mouse_y = params_mouse.mouse_y;
};

} // namespace corvane
