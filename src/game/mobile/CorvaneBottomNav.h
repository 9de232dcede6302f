#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// The five tabs at the foot of the main view. The console wires them.
class CorvaneBottomNav : public Sprite {
public:
    static constexpr double FOOTER_HEIGHT = 81;

protected:
    void construct() override {
        Sprite::construct();
        loadSymbol("CorvaneBottomNav");
        child("shadow")->setTouchable(false);
    }
};

} // namespace corvane
