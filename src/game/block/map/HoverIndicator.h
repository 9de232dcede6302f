#pragma once

#include "game/block/map/BlockGeometry.h"
#include "platform/display/Sprite.h"

#include <map>

namespace corvane {

class TileLayer;

/// The footprint of the plan being placed: green over free cells, red over taken or missing ones.
/// Its cell, size and flip outlast a placement, so the next one starts where this one stood.
class HoverIndicator : public Sprite {
public:
    void setMap(const Ref<TileLayer>& tiles) { _tiles = tiles; }
    /// The plan's own size. The new cells have no colour until the next update.
    void setDimensions(int width, int height);
    void removeAllTiles();

    /// Moves there, and colours the cells.
    void updateTargetCoord(Cell origin, bool flipped);
    void updateTargetFlipped(bool flipped) { updateTargetCoord(_plan.origin, flipped); }

    /// The cells that it covers.
    Footprint footprint() const;
    bool flipped() const { return _flipped; }
    bool validPlacement() const { return _validPlacement; }

protected:
    void construct() override;

private:
    Weak<TileLayer> _tiles;
    /// By the cell of the unflipped plan.
    std::map<Cell, Ref<Sprite>> _hoverByCoord;
    Footprint _plan;
    bool _flipped = false;
    bool _validPlacement = false;
};

} // namespace corvane
