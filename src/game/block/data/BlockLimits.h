#pragma once

namespace corvane {

class Value;

/// Whether a reply's block is too large to draw. The map makes objects for every cell of the grid and of a footprint,
/// so without a limit one reply could use up all memory.
bool isOversized(const Value& block);

} // namespace corvane
