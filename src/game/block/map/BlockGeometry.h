#pragma once

#include "platform/display/Geometry.h"

#include <compare>
#include <vector>

namespace corvane {

struct BuildingData;

/// A place on the grid. x grows towards the lower right of the screen, y towards the lower left.
struct Cell {
    int x = 0;
    int y = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 that <=> compares with for a pointer.
    auto operator<=>(const Cell&) const = default;
};

/// A rectangle of cells.
struct Footprint {
    Cell origin;
    int width = 0;
    int height = 0;

    static Footprint of(const BuildingData& building);
    /// A number from the server as a cell's coordinate or a count of cells, small enough to calculate with.
    static int cellsFrom(double number);

    bool contains(Cell cell) const;
    /// Row by row.
    std::vector<Cell> cells() const;
};

/// The isometric arithmetic of the map. A cell is a diamond: a building plot with a street along its two front edges.
struct BlockGeometry {
    static constexpr double TILE_WIDTH = 100;
    static constexpr double TILE_HEIGHT = 50;
    static constexpr double TILE_WIDTH_PADDING = 150;
    static constexpr double TILE_HEIGHT_PADDING = 75;
    static constexpr double TILE_PADDING = 25;

    /// The top corner of the cell.
    static Point getPointByCoord(Cell cell);
    static Cell getCoordByPoint(Point point);

    /// From the top corner of a plot to the point that lies so many plots along x and along y.
    static Point plotPoint(double alongX, double alongY);
    /// The top corner of a building's plot, which is centred on its cells.
    static Point plotOrigin(const Footprint& footprint);

    // Of the map's origin, in the view's coordinates. `side` is the block's longer one.
    static Point centredOrigin(const Rect& mapBounds, int side);
    static Point zoomedOrigin(const Rect& mapBounds, Point origin, double factor);
    /// A small block at a small scale gives a negative size.
    static Rect dragRange(const Rect& mapBounds, int side, double scale);
};

} // namespace corvane
