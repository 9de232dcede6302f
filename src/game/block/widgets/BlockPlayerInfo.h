#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// The strip with the player's cash, diamonds and level.
class BlockPlayerInfo : public Sprite {
public:
    void setCash(double cash);
    void setDiamonds(double diamonds);
    void setLevel(double level);

protected:
    void construct() override;

private:
    void write(std::string_view fieldName, const std::string& text, double maxWidth);
};

} // namespace corvane
