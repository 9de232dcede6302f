#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// The knob of a TrainSlider, which the player drags along x.
class SliderPin : public Sprite {
public:
    static constexpr EventType<> MOVED{"pin_moved"};

    /// From the next press on, it can be dragged from 0 to `limit`.
    void init(double limit);

protected:
    void onMoved() override { dispatchEvent(MOVED); }

private:
    void onPress();
    void onRelease();

    double _limit = 0;
};

} // namespace corvane
