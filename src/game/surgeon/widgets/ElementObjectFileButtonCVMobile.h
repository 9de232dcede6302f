#pragma once

#include "game/surgeon/widgets/ElementObjectFileButton.h"

namespace corvane {

/// The swatch as the phone shows it: a rounded square under a frame and a shine.
class ElementObjectFileButtonCVMobile : public ElementObjectFileButton {
public:
    using ElementObjectFileButton::ElementObjectFileButton;

protected:
    void construct() override {
        loadSymbol("ElementObjectFileButtonCVMobile");
        ElementObjectFileButton::construct();
    }

    void setColor(Color color) override {
        graphics().clear();
        graphics().drawRoundRect(COLOR_BOX, CORNER_RADIUS, {.color = color});
        setCacheAsBitmap(true);
    }

private:
    static constexpr Rect COLOR_BOX{7.6, 7.6, 73, 73};
    static constexpr double CORNER_RADIUS = 7.5;
};

} // namespace corvane
