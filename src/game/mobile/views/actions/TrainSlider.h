#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class SliderPin;
class TextField;

/// Chooses a count. The track stands for 0 to a maximum, but the pin cannot pass what the player has at present.
class TrainSlider : public Sprite {
public:
    static constexpr double TRACK_LENGTH = 155;

    /// A negative `max` means `current`. The pin moves only if it now lies beyond its reach.
    void init(int current, int max = -1);
    /// `fraction` is a share of the whole track.
    void setPinPosByPerc(double fraction);

    int value() const;

protected:
    void construct() override;

private:
    void followPin();

    Ref<SliderPin> _pin;
    Ref<Sprite> _bar;
    Ref<Sprite> _barMax;
    Ref<TextField> _txtValue;
    int _current = 1;
    int _max = 1;
    double _pinMaxX = TRACK_LENGTH;
};

} // namespace corvane
