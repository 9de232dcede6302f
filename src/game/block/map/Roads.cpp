#include "game/block/map/Roads.h"

#include "game/block/map/BlockGeometry.h"

namespace corvane {
namespace {

constexpr std::string_view CROSSING = "StreetIntersection";
constexpr std::string_view ALONG_X = "StreetWE";
constexpr std::string_view ALONG_Y = "StreetNS";
/// The length of a piece and the width of a street, in plots.
constexpr double PIECE = BlockGeometry::TILE_PADDING / BlockGeometry::TILE_HEIGHT;

} // namespace

std::vector<RoadPiece> roadsAround(int width, int height) {
    std::vector<RoadPiece> pieces;
    const auto add = [&](std::string_view symbol, double x, double y) {
        pieces.push_back({symbol, BlockGeometry::plotPoint(x, y)});
    };
    const auto streetAlongX = [&](double y) {
        for (int piece = 2 * width - 1; piece >= 0; --piece)
            add(ALONG_X, piece * PIECE, y);
    };
    const auto streetAlongY = [&](double x) {
        for (int piece = 2 * height - 1; piece >= 0; --piece)
            add(ALONG_Y, x, piece * PIECE);
    };

    add(CROSSING, width, height);
    if (width > 1 && width == height)
        add(CROSSING, -PIECE, -PIECE);
    streetAlongX(height);
    streetAlongY(width);
    // A plot of several cells is centred on them, which leaves room for a street behind it as well.
    if (height > 1) {
        add(CROSSING, width, -PIECE);
        streetAlongX(-PIECE);
    }
    if (width > 1) {
        add(CROSSING, -PIECE, height);
        streetAlongY(-PIECE);
    }
    return pieces;
}

} // namespace corvane
