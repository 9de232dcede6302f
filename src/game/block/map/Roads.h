#pragma once

#include "platform/display/Geometry.h"

#include <string_view>
#include <vector>

namespace corvane {

struct RoadPiece {
    std::string_view symbol;
    Point position; ///< From the top corner of the plot.
};

/// The streets around a plot of that size, from front to back. The first piece, the crossing at the plot's front
/// corner, belongs in front of the building, and the others behind it.
std::vector<RoadPiece> roadsAround(int width, int height);

} // namespace corvane
