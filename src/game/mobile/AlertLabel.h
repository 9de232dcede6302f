#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TextField;

/// A red badge with a count, centred on its origin. It takes no touches and starts hidden.
class AlertLabel : public Sprite {
public:
    /// "" and " " hide the badge.
    void setText(std::string_view text);

protected:
    void construct() override;

private:
    Ref<TextField> _txtLabel;
    Ref<Sprite> _bg;
    double _narrowest = 0;
};

} // namespace corvane
