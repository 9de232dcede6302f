#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class GenericButton;

/// The upright slider that moves a layer up and down.
class ElementSlider : public Sprite {
public:
    /// Raised again and again while the knob is held, at its release, and by the default button.
    static constexpr EventType<> POSITION_CHANGED{"position_changed"};

    using Sprite::setPosition;
    /// Puts the knob where that offset lies, and tells nobody.
    void setPosition(double offset);
    double positionToOffset();
    static double OffsetToPosition(double offset); // NOLINT(readability-identifier-naming)
    void resetToDefault();

    Ref<Sprite> elementSliderButton;
    Ref<GenericButton> btnDefault;

protected:
    void construct() override;

private:
    static constexpr double DRAG_INTERVAL = 100;

    void moveKnob(double y);
    void onKnobPressed();
    void onReleased();
    void report() { dispatchEvent(POSITION_CHANGED); }

    Timer _dragTimer{DRAG_INTERVAL};
};

} // namespace corvane
