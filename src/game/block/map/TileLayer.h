#pragma once

#include "game/block/map/BlockGeometry.h"
#include "platform/display/Sprite.h"

#include <map>

namespace corvane {

class BlockTile;
class BuildingDisplay;

/// The grid: a tile for each cell, and who stands on it. It takes touches as one object.
class TileLayer : public Sprite {
public:
    int columns() const { return _grid.width; }
    int rows() const { return _grid.height; }
    /// A grid that grows keeps its tiles and their occupants; one that shrinks starts afresh.
    void setDimensions(int columns, int rows);
    void removeAllTiles();

    Ref<BlockTile> getTileByCoord(Cell cell) const;
    Ref<BuildingDisplay> occupantOf(Cell cell) const;
    bool isFree(Cell cell) const { return getTileByCoord(cell) && !occupantOf(cell); }
    /// None frees the cells. Those outside the grid are passed over.
    void occupy(const Footprint& footprint, const Ref<BuildingDisplay>& building);
    void setShowBuild(bool showBuild);

protected:
    void construct() override;

private:
    void addTile(Cell cell);

    Footprint _grid;
    std::map<Cell, Ref<BlockTile>> _tilesByCoord;
    bool _showBuild = false;
};

} // namespace corvane
