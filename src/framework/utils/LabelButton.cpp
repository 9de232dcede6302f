/*
 * Sets up a clip as a button: construct() adds the click listener, and setAction() supplies the
 * label and the callback it runs.
 */
#include "framework/utils/LabelButton.h"

#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double INACTIVE_ALPHA = 0.4;

} // namespace

void LabelButton::construct() {
    MovieClip::construct();
    // Makes the button itself the target of pointer events, not the label field within it.
    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, &LabelButton::onMouseClick);
}

Ref<TextField> LabelButton::txtButton() {
    return optionalChild<TextField>("txtButton");
}

void LabelButton::setAction(std::string_view label, Callback onClick) {
    if (const auto field = txtButton())
        field->setText(label);
    _onClick = std::move(onClick);
    setButtonMode(true);
}

void LabelButton::setActive(bool active) {
    setAlpha(active ? 1 : INACTIVE_ALPHA);
    // This flag is the whole active state: active() reads it back, while the alpha is only for
    // show.
    setMouseEnabled(active);
}

} // namespace corvane
