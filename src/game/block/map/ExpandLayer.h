#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ExpandTile;
struct Footprint;

/// The strips along the block's front edges that offer another row or column. Raises EVENT_EXPAND_CLICKED.
class ExpandLayer : public Sprite {
public:
    /// Only a shorter side can grow, so the block stays nearly square.
    void layTiles(int columns, int rows, int maxMapSize);
    void removeAllTiles();

private:
    void layStrip(const Footprint& strip, std::string_view direction);
    /// Shows the strip of that direction and hides the other.
    void reveal(std::string_view direction);
    void onClick(std::string_view direction);

    std::vector<Ref<ExpandTile>> _expandTiles;
};

} // namespace corvane
