#pragma once

#include "game/block/map/BlockGeometry.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// A cell beyond the block's edge that is for sale. It is transparent until it is touched.
class ExpandTile : public Sprite {
public:
    explicit ExpandTile(std::string_view direction) : expandDirection(direction) {}

    /// BuildingEvent::EXPAND_ROW or EXPAND_COLUMN.
    const std::string_view expandDirection;

protected:
    void construct() override {
        Sprite::construct();
        loadSymbol("ExpandTile");
        setSize(BlockGeometry::TILE_WIDTH_PADDING, BlockGeometry::TILE_HEIGHT_PADDING);
        setMouseChildren(false);
        setButtonMode(true);
        setAlpha(0);
        setCacheAsBitmap(true);
    }
};

} // namespace corvane
