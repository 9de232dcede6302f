/*
 * Tints one tile of art per plan cell by whether the grid cell beneath it is free. setDimensions
 * builds the art in plan coordinates; updateTargetCoord then moves the whole sprite, tints the
 * tiles and works out _validPlacement. New dimensions leave the old verdict standing until the
 * next update.
 */
#include "game/block/map/HoverIndicator.h"

#include "game/block/map/BlockTile.h"
#include "game/block/map/TileLayer.h"
#include "platform/display/Artwork.h"

namespace corvane {

void HoverIndicator::construct() {
    Sprite::construct();
    setTouchable(false);
    setCacheAsBitmap(true);
}

void HoverIndicator::setDimensions(int width, int height) {
    removeAllTiles();
    _plan.width = width;
    _plan.height = height;
    for (const Cell cell : Footprint{{}, width, height}.cells()) {
        const auto art = _hoverByCoord[cell] = addChild(createWithSymbol<Artwork>("TileIndicator"));
        art->setSize(BlockGeometry::TILE_WIDTH_PADDING, BlockGeometry::TILE_HEIGHT_PADDING);
        art->setPosition(BlockGeometry::getPointByCoord(cell));
    }
}

void HoverIndicator::removeAllTiles() {
    removeAllChildren();
    _hoverByCoord.clear();
}

void HoverIndicator::updateTargetCoord(Cell origin, bool flipped) {
    _plan.origin = origin;
    _flipped = flipped;
    _validPlacement = true;
    setPosition(BlockGeometry::getPointByCoord(origin));
    // Mirroring exchanges the two axes of the grid.
    setScaleX(flipped ? -1 : 1);
    // Once the map is gone, lock() gives null and each cell counts as taken.
    const auto tiles = _tiles.lock();
    for (const auto& [cell, art] : _hoverByCoord) {
        // The art stays keyed by the unflipped cell: in a flipped 2 by 1 plan, the tile for {1, 0}
        // tests origin + {0, 1}.
        const Cell offset = flipped ? Cell{cell.y, cell.x} : cell;
        const bool free = tiles && tiles->isFree({origin.x + offset.x, origin.y + offset.y});
        art->setTint(Tint{free ? BlockTile::COLOR_FREE : BlockTile::COLOR_TAKEN});
        _validPlacement = _validPlacement && free;
    }
}

// _plan keeps the unflipped size, so a flipped 3 by 2 plan is returned as 2 by 3.
Footprint HoverIndicator::footprint() const {
    return _flipped ? Footprint{_plan.origin, _plan.height, _plan.width} : _plan;
}

} // namespace corvane
