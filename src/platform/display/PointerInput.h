#pragma once

#include "platform/display/InteractiveObject.h"

namespace corvane {

/// Turns the movements of the one pointer into events on the display list. Points are in stage coordinates.
class PointerInput {
public:
    enum class Cursor { Arrow, Hand, Text };

    explicit PointerInput(Stage& stage) : _stage(stage) {}

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// A finger is gone after its release; a mouse goes on hovering.
    void lift();
    /// The pointer has left the window.
    void leave();
    /// A whole touch: press, release and lift.
    void tap(Point point);

    Point position() const { return _position; }
    /// What a touch there would land on: the stage itself where there is nothing else.
    Ref<InteractiveObject> targetAt(Point point) const;
    Cursor cursor() const;

    void startDrag(Sprite& sprite, std::optional<Rect> range);
    void stopDrag(const Sprite& sprite);

private:
    struct Drag {
        Weak<Sprite> sprite;
        Point offset;
        std::optional<Rect> range;
    };

    Ref<InteractiveObject> arriveAt(Point point);
    void hover(const Ref<InteractiveObject>& target);
    void followDrag();
    void send(EventType<PointerEvent> type, const Ref<InteractiveObject>& target);

    Stage& _stage;
    Point _position;
    Weak<InteractiveObject> _hovered;
    Weak<InteractiveObject> _pressed;
    Drag _drag;
};

} // namespace corvane
