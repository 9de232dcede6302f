/*
 * Press, move and release first go through arriveAt(), which records the position, moves a dragged
 * sprite, finds the target and sends out and over; only then is the event itself sent. The
 * hovered, pressed and dragged objects are held weakly, so none of them is kept alive from here.
 * Within a call the target is a strong reference, since listeners may remove it on the way.
 */
#include "platform/display/PointerInput.h"

#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/text/TextEditor.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

Ref<TextField> asInputField(const Ref<InteractiveObject>& object) {
    auto field = std::dynamic_pointer_cast<TextField>(object);
    return field && field->isInput() ? field : nullptr;
}

// A negative length leaves the axis at its present value, as std::clamp needs bounds in order.
// With start 10 and length 50, a wanted 75 becomes 60.
double heldWithin(double wanted, double present, double start, double length) {
    return length >= 0 ? std::clamp(wanted, start, start + length) : present;
}

} // namespace

void PointerInput::press(Point point) {
    const auto target = arriveAt(point);
    _pressed = target;
    const auto field = asInputField(target);
    // A press on anything but an input field passes null here and so takes the focus away. Focus
    // listeners run inside this call and may turn the field's input off, hence the check for an
    // editor afterwards.
    _stage.setFocus(field);
    if (field && field->editor())
        field->editor()->moveCaretTo(field->globalToLocal(point), false);
    send(PointerEvent::PRESS, target);
}

void PointerInput::move(Point point) {
    const auto target = arriveAt(point);
    // The field where the press began goes on getting the caret, even when the pointer is over
    // something else.
    if (const auto field = asInputField(_pressed.lock()))
        field->editor()->moveCaretTo(field->globalToLocal(point), true);
    send(PointerEvent::MOVE, target);
}

void PointerInput::release(Point point) {
    const auto target = arriveAt(point);
    // Emptied before the listeners run, so a press that one of them starts is not wiped out.
    const auto pressed = std::exchange(_pressed, {}).lock();
    send(PointerEvent::RELEASE, target);
    // A release listener may have taken the target off the stage, and then there is no click.
    if (pressed == target && target->stage())
        send(PointerEvent::CLICK, target);
}

void PointerInput::lift() {
    hover(nullptr);
}

void PointerInput::leave() {
    lift();
    _stage.dispatchEvent(Stage::POINTER_LEAVE);
}

void PointerInput::tap(Point point) {
    press(point);
    release(point);
    lift();
}

Ref<InteractiveObject> PointerInput::targetAt(Point point) const {
    InteractiveObject* hit = _stage.stageRect().contains(point) ? hitTest(_stage, point) : nullptr;
    return refTo(hit ? hit : &_stage);
}

PointerInput::Cursor PointerInput::cursor() const {
    const auto hovered = _hovered.lock();
    if (asInputField(hovered))
        return Cursor::Text;
    for (const DisplayObject* object = hovered.get(); object; object = object->parent())
        if (const auto* sprite = dynamic_cast<const Sprite*>(object); sprite && sprite->buttonMode())
            return Cursor::Hand;
    return Cursor::Arrow;
}

void PointerInput::startDrag(Sprite& sprite, std::optional<Rect> range) {
    // Measured in the parent's coordinates, like position(): a sprite at x 100 gripped at 130 has
    // offset -30, so a pointer at 150 puts it at 120.
    const Point grip = sprite.parent() ? sprite.parent()->globalToLocal(_position) : _position;
    _drag = {refTo(&sprite), sprite.position() - grip, range};
}

void PointerInput::stopDrag(const Sprite& sprite) {
    if (_drag.sprite.lock().get() == &sprite)
        _drag = {};
}

Ref<InteractiveObject> PointerInput::arriveAt(Point point) {
    // The drag goes first, so the target is looked up with the sprite in its new place.
    if (std::exchange(_position, point) != point)
        followDrag();
    auto target = targetAt(point);
    hover(target);
    // The listeners of over and out may have taken the target away; the stage must hear of a release all the same.
    return target->stage() ? target : targetAt(point);
}

void PointerInput::hover(const Ref<InteractiveObject>& target) {
    const auto former = _hovered.lock();
    if (former == target)
        return;
    // Stored before the events, so that a listener which moves the pointer again compares with the
    // new target.
    _hovered = target;
    send(PointerEvent::OUT, former);
    send(PointerEvent::OVER, target);
}

void PointerInput::followDrag() {
    const auto sprite = _drag.sprite.lock();
    if (!sprite || !sprite->parent())
        return;
    Point wanted = sprite->parent()->globalToLocal(_position) + _drag.offset;
    if (const auto& range = _drag.range)
        wanted = {heldWithin(wanted.x, sprite->x(), range->x, range->width),
                  heldWithin(wanted.y, sprite->y(), range->y, range->height)};
    sprite->setPosition(wanted);
}

void PointerInput::send(EventType<PointerEvent> type, const Ref<InteractiveObject>& target) {
    PointerEvent event(type, _position);
    if (target)
        dispatchUpward(*target, event);
}

} // namespace corvane
