#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// One labelled row of a profile's figures.
class CVStatField : public Sprite {
public:
    void init(std::string_view fieldName, std::string_view value, Color bgColor);
};

} // namespace corvane
