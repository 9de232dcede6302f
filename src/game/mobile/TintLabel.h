#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A word on a coloured box. Its art, such as the symbol TintLabel, brings `txtLabel` and `tintArea`.
class TintLabel : public Sprite {
public:
    void init(std::string_view label, Color color, Color textColor = 0x000000);
    void setColor(Color color);
};

} // namespace corvane
