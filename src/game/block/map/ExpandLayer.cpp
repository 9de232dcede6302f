/*
 * Lays the strips of tiles for sale and turns a click on one into a request to expand. Each tile's
 * listeners carry its direction, so pointing at one tile reveals its whole strip and a click needs
 * no search for the tile.
 */
#include "game/block/map/ExpandLayer.h"

#include "game/block/events/BuildingEvent.h"
#include "game/block/map/ExpandTile.h"
#include "platform/display/InputEvents.h"

namespace corvane {

void ExpandLayer::layTiles(int columns, int rows, int maxMapSize) {
    removeAllTiles();
    // Cells count from 0, so index `rows` is the first row beyond the block. A block of 6 columns
    // and 5 rows is offered a row only, one of 6 by 6 both, provided maxMapSize is above 6.
    if (rows <= columns && rows < maxMapSize)
        layStrip({{0, rows}, columns, 1}, BuildingEvent::EXPAND_ROW);
    if (columns <= rows && columns < maxMapSize)
        layStrip({{columns, 0}, 1, rows}, BuildingEvent::EXPAND_COLUMN);
}

void ExpandLayer::removeAllTiles() {
    removeAllChildren();
    _expandTiles.clear();
}

void ExpandLayer::layStrip(const Footprint& strip, std::string_view direction) {
    for (const Cell cell : strip.cells()) {
        const auto tile = _expandTiles.emplace_back(addChild(create<ExpandTile>(direction), direction));
        tile->setPosition(BlockGeometry::getPointByCoord(cell));
        tile->addEventListener(PointerEvent::OVER, callback(this, &ExpandLayer::reveal, direction));
        tile->addEventListener(PointerEvent::OUT, callback(this, &ExpandLayer::reveal, std::string_view()));
        tile->addEventListener(PointerEvent::CLICK, callback(this, &ExpandLayer::onClick, direction));
    }
}

void ExpandLayer::reveal(std::string_view direction) {
    for (const auto& tile : _expandTiles)
        tile->setAlpha(tile->expandDirection == direction ? 1 : 0);
}

void ExpandLayer::onClick(std::string_view direction) {
    BuildingEvent event(BuildingEvent::EVENT_EXPAND_CLICKED);
    event.expandDirection = direction;
    dispatchEvent(event);
}

} // namespace corvane
