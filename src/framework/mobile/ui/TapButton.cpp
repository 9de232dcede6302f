#include "framework/mobile/ui/TapButton.h"

namespace corvane {
namespace {

constexpr double INACTIVE_ALPHA = 0.5;

} // namespace

void TapButton::construct() {
    MovieClip::construct();
    // One target: a press on the icon and a release on its backing are still a click.
    setMouseChildren(false);
    addEventListener(PointerEvent::CLICK, this, &TapButton::mouseClicked);
}

void TapButton::init(Callback onClick, bool isActive) {
    if (onClick)
        setCallBack(std::move(onClick));
    setActive(isActive);
}

void TapButton::setActive(bool active) {
    _active = active;
    setButtonMode(active);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
}

void TapButton::mouseClicked() {
    if (_active)
        _onClick();
}

} // namespace corvane
