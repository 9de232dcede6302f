/*
 * Converts between grid cells, points on the map and the map's position in its view. Server
 * numbers first pass through cellsFrom, which bounds them for the integer arithmetic of Footprint.
 * getPointByCoord and getCoordByPoint are each other's counterparts and must change together.
 */
#include "game/block/map/BlockGeometry.h"

#include "game/block/data/BuildingData.h"
#include "platform/data/Number.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr double FARTHEST_CELL = 1'000'000;
/// Puts a cell's own top corner, where everything is anchored, inside that cell.
constexpr double NUDGE = 5;
/// How far the drag range is drawn in from each side, so that some of the block always stays in sight.
constexpr Point DRAG_INSET{4 * BlockGeometry::TILE_WIDTH_PADDING - 250, 4 * BlockGeometry::TILE_HEIGHT_PADDING};

} // namespace

int Footprint::cellsFrom(double number) {
    // Clamped before the conversion, so that a sum such as origin.x + width stays far inside the
    // range of int.
    return toInt32(std::clamp(wholePart(number), -FARTHEST_CELL, FARTHEST_CELL));
}

Footprint Footprint::of(const BuildingData& building) {
    return {{cellsFrom(building.x), cellsFrom(building.y)}, cellsFrom(building.width), cellsFrom(building.height)};
}

bool Footprint::contains(Cell cell) const {
    // The far edges are excluded: an origin of 2 and a width of 3 cover 2, 3 and 4. A size of 0
    // contains no cell.
    return cell.x >= origin.x && cell.x < origin.x + width && cell.y >= origin.y && cell.y < origin.y + height;
}

std::vector<Cell> Footprint::cells() const {
    std::vector<Cell> all;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            all.push_back({origin.x + x, origin.y + y});
    return all;
}

Point BlockGeometry::getPointByCoord(Cell cell) {
    return {(cell.x - cell.y) * TILE_WIDTH_PADDING / 2, (cell.x + cell.y) * TILE_HEIGHT_PADDING / 2};
}

Cell BlockGeometry::getCoordByPoint(Point point) {
    const double across = (wholePart(point.x) + NUDGE) / TILE_WIDTH_PADDING;
    const double down = (wholePart(point.y) + NUDGE) / TILE_HEIGHT_PADDING;
    return {Footprint::cellsFrom(std::floor(down + across)), Footprint::cellsFrom(std::floor(down - across))};
}

Point BlockGeometry::plotPoint(double alongX, double alongY) {
    return {(alongX - alongY) * TILE_WIDTH / 2, (alongX + alongY) * TILE_HEIGHT / 2};
}

Point BlockGeometry::plotOrigin(const Footprint& footprint) {
    // A single cell gets no shift; a footprint of 2 by 1 moves half a plot along x, which is 25
    // right and 12.5 down.
    return getPointByCoord(footprint.origin) + plotPoint((footprint.width - 1) / 2.0, (footprint.height - 1) / 2.0);
}

Point BlockGeometry::centredOrigin(const Rect& mapBounds, int side) {
    return mapBounds.center() - Point{0, TILE_HEIGHT * side / 2};
}

// Scales the origin's distance from the middle of the view, so what lies there stays put. With the
// middle at 400, an origin at 100 and a factor of 2, the result is -200.
Point BlockGeometry::zoomedOrigin(const Rect& mapBounds, Point origin, double factor) {
    const Point pivot{mapBounds.width / 2, mapBounds.height / 2};
    return pivot + Point{(origin.x - pivot.x) * factor, (origin.y - pivot.y) * factor};
}

Rect BlockGeometry::dragRange(const Rect& mapBounds, int side, double scale) {
    const double width = (TILE_WIDTH_PADDING * side - mapBounds.x) * scale;
    const double height = (TILE_HEIGHT_PADDING * side - mapBounds.y) * scale;
    // The block spreads to both sides of its origin but hangs wholly below it, hence half the
    // width and the full height. For a view of 800 by 600 at 0, side 20 and scale 1, x runs from
    // -1150 to 1950 and y from -1200 to 300.
    return {mapBounds.x - width / 2 + DRAG_INSET.x, mapBounds.y - height + DRAG_INSET.y,
            mapBounds.right() + width - 2 * DRAG_INSET.x, mapBounds.bottom() + height - 2 * DRAG_INSET.y};
}

} // namespace corvane
