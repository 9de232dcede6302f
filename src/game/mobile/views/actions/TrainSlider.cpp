#include "game/mobile/views/actions/TrainSlider.h"

#include "game/mobile/views/actions/SliderPin.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {

void TrainSlider::construct() {
    Sprite::construct();
    loadSymbol("TrainSlider");
    // The bars end at their origins and slide behind a window in the shape of the track.
    const auto bars = child("bars");
    bars->setMask(child("window"));
    _bar = bars->child("bar");
    _barMax = bars->child("barMax");
    _txtValue = child<TextField>("txtValue");
    _pin = child<SliderPin>("pin");
    _pin->setButtonMode(true);
    _pin->setX(TRACK_LENGTH);
    _pin->addEventListener(SliderPin::MOVED, this, &TrainSlider::followPin);
    init(_current, _max);
}

void TrainSlider::init(int current, int max) {
    _current = std::max(current, 0);
    // A gauge can stand above its maximum; the pin must stay on its track all the same.
    _max = max == 0 ? 0 : std::max(max, _current);
    _pinMaxX = _max > 0 ? TRACK_LENGTH * _current / _max : 0;
    _pin->setX(std::min(_pin->x(), _pinMaxX));
    _pin->init(_pinMaxX);
    _barMax->setX(_pinMaxX);
    followPin();
}

void TrainSlider::setPinPosByPerc(double fraction) {
    _pin->setX(std::min(std::clamp(fraction, 0.0, 1.0) * TRACK_LENGTH, _pinMaxX));
}

int TrainSlider::value() const {
    // A drag that is under way still has the limit of its start.
    return std::min(toInt32(roundHalfUp(_pin->x() / TRACK_LENGTH * _max)), _current);
}

void TrainSlider::followPin() {
    _bar->setX(_pin->x());
    _txtValue->setText(std::to_string(value()));
}

} // namespace corvane
