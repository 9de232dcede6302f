#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

namespace corvane {

class DisplayObject;

/// Raises the event on `target` and then on each of its ancestors, as they are before the first listener runs.
void dispatchUpward(DisplayObject& target, Event& event);

/// Touch and mouse alike. It passes from its target up to the stage.
/// One touch gives over, press, move, release, click and out, in that order.
class PointerEvent : public Event {
public:
    static constexpr EventType<PointerEvent> OVER{"pointerOver"};
    static constexpr EventType<PointerEvent> PRESS{"pointerPress"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    static constexpr EventType<PointerEvent> RELEASE{"pointerRelease"};
    /// Only when the press and the release had the same target.
    static constexpr EventType<PointerEvent> CLICK{"pointerClick"};
    static constexpr EventType<PointerEvent> OUT{"pointerOut"};

    PointerEvent(EventType<PointerEvent> type, Point position) : Event(type), position(position) {}

    Point position; ///< In stage coordinates.
};

enum class Key {
    Other,
    Back,
    Menu,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste
};

/// Passes from the focused field up to the stage, so the stage's listeners hear every key of the application.
/// preventDefault() keeps the key from the field. An Escape that nobody takes comes again as Back.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    /// The stage alone hears it, before anyone hears KEY_DOWN: preventDefault() here holds the key back from everyone,
    /// the focused field too, as a window that waits takes no input. Typed text comes as Key::Other.
    static constexpr EventType<KeyboardEvent> BEFORE_KEY_DOWN{"beforeKeyDown"};

    KeyboardEvent(Key key, bool shift, EventType<KeyboardEvent> type = KEY_DOWN)
        : Event(type), key(key), shift(shift) {}

    Key key;
    bool shift;
};

} // namespace corvane
