/*
 * Ties a text field to the well drawn behind it. A press on the well gives the field the stage's
 * focus, and the field's own focus events show and hide the ring, so the ring is right however the
 * focus came. The well keeps only a weak reference to the field.
 */
#include "game/mobile/InputField.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace corvane {

Ref<TextField> InputField::fromArt(Sprite& owner, const std::string& fieldName) {
    auto field = owner.child<TextField>(fieldName);
    owner.child<InputField>(fieldName + "BG")->attach(field);
    return field;
}

void InputField::attach(const Ref<TextField>& field) {
    _field = field;
    setMouseChildren(false);
    addEventListener(PointerEvent::PRESS, this, &InputField::focusField);
    const auto ring = addFocusRing();
    field->addEventListener(TextField::FOCUS_IN, callback(ring, &Sprite::setVisible, true));
    field->addEventListener(TextField::FOCUS_OUT, callback(ring, &Sprite::setVisible, false));
}

// The holder undoes the well's stretch, so that the ring can be stretched by itself and keep its corners.
Ref<Sprite> InputField::addFocusRing() {
    auto ring = createWithSymbol("InputFieldFocus");
    ring->setSize(width(), height());
    ring->setVisible(false);
    const auto holder = addChild(create<Sprite>());
    // A well stretched to scale 2 gives its holder 0.5, so the ring inside is drawn at a net scale
    // of 1.
    holder->setScaleX(1 / scaleX());
    holder->setScaleY(1 / scaleY());
    return holder->addChild(std::move(ring));
}

void InputField::focusField() {
    Stage::current().setFocus(_field.lock());
}

} // namespace corvane
