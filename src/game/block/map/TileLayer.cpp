/*
 * Keeps one BlockTile per cell, both as a child and in a map by cell, and records on the tiles
 * which building stands where. Lookups outside the grid give null instead of failing, and
 * occupantOf and occupy rely on that.
 */
#include "game/block/map/TileLayer.h"

#include "game/block/map/BlockTile.h"

namespace corvane {
namespace {

/// Half of what a tile is taller than its cell.
constexpr Point TILE_OFFSET{0, -1};

} // namespace

void TileLayer::construct() {
    Sprite::construct();
    setMouseChildren(false);
}

void TileLayer::setDimensions(int columns, int rows) {
    // Less in either direction clears everything, occupants included: 5 by 2 to 2 by 5 starts
    // afresh, while 3 by 3 to 4 by 3 only adds three tiles.
    if (columns < _grid.width || rows < _grid.height)
        removeAllTiles();
    _grid = {{}, columns, rows};
    for (const Cell cell : _grid.cells())
        if (!_tilesByCoord.contains(cell))
            addTile(cell);
}

void TileLayer::addTile(Cell cell) {
    const auto tile = _tilesByCoord[cell] = addChild(create<BlockTile>());
    tile->setPosition(BlockGeometry::getPointByCoord(cell) + TILE_OFFSET);
    // A tile added later takes on the state that setShowBuild last gave the others.
    tile->setShowBuild(_showBuild);
}

void TileLayer::removeAllTiles() {
    removeAllChildren();
    _tilesByCoord.clear();
    _grid = {};
}

Ref<BlockTile> TileLayer::getTileByCoord(Cell cell) const {
    const auto found = _tilesByCoord.find(cell);
    return found == _tilesByCoord.end() ? nullptr : found->second;
}

// Null means an empty cell or no cell at all; isFree tells the two apart.
Ref<BuildingDisplay> TileLayer::occupantOf(Cell cell) const {
    const auto tile = getTileByCoord(cell);
    return tile ? tile->occupiedBy() : nullptr;
}

void TileLayer::occupy(const Footprint& footprint, const Ref<BuildingDisplay>& building) {
    for (const Cell cell : footprint.cells())
        if (const auto tile = getTileByCoord(cell))
            tile->setOccupiedBy(building);
}

void TileLayer::setShowBuild(bool showBuild) {
    _showBuild = showBuild;
    for (const auto& [cell, tile] : _tilesByCoord)
        tile->setShowBuild(showBuild);
}

} // namespace corvane
