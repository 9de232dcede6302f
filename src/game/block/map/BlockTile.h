#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class BuildingDisplay;

/// The ground of one cell, anchored at its top corner.
class BlockTile : public Sprite {
public:
    static constexpr Color COLOR_TAKEN = 0xFF0000;
    static constexpr Color COLOR_FREE = 0x44FF44;

    Ref<BuildingDisplay> occupiedBy() const { return _occupiedBy.lock(); }
    void setOccupiedBy(const Ref<BuildingDisplay>& building);
    /// While a plan is being placed, a tile that is taken shows red.
    void setShowBuild(bool showBuild);

protected:
    void construct() override;

private:
    Ref<Sprite> addArt(std::string_view symbol);
    void updateOverlay();

    Weak<BuildingDisplay> _occupiedBy;
    Ref<Sprite> _overlay;
    bool _showBuild = false;
};

} // namespace corvane
