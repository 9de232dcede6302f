#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A tick mark: opaque when it is ticked, and transparent but still tappable when not. Its art lies over a TickBox.
class Tick : public Sprite {
public:
    bool ticked() const { return alpha() > 0; }
    void setTicked(bool ticked) { setAlpha(ticked ? 1 : 0); }
    void toggle() { setTicked(!ticked()); }

protected:
    void construct() override {
        setMouseChildren(false);
        setButtonMode(true);
        setTicked(false);
    }
};

} // namespace corvane
