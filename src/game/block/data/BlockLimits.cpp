/*
 * Measures a block's record against a longest side and a largest total of street fronts, and calls
 * it oversized once either is exceeded.
 */
#include "game/block/data/BlockLimits.h"

#include "platform/data/Number.h"
#include "platform/data/Value.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double MAX_SIDE = 100;
/// Of all buildings together: as many as when every cell of the largest block holds one.
constexpr double MAX_STREET_FRONTS = 2 * MAX_SIDE * MAX_SIDE;

bool hasLongSide(const Value& record) {
    return record["width"].toNumber() > MAX_SIDE || record["height"].toNumber() > MAX_SIDE;
}

// Adds each building's width and height, either counting as at least 1, so one of 3 by 0 adds 4.
// NaN counts as 1 too, since std::max keeps its first argument when the comparison fails.
double streetFrontsOf(const Value::List& buildings) {
    double fronts = 0;
    for (const Value& building : buildings)
        for (const auto* side : {"width", "height"})
            fronts += std::max(1.0, wholePart(building[side].toNumber()));
    return fronts;
}

} // namespace

bool isOversized(const Value& block) {
    const Value::List buildings = block["buildings"].items();
    return block["cols"].toNumber() > MAX_SIDE || block["rows"].toNumber() > MAX_SIDE ||
           std::ranges::any_of(block["availableBuildings"].items(), hasLongSide) ||
           std::ranges::any_of(buildings, hasLongSide) || streetFrontsOf(buildings) > MAX_STREET_FRONTS;
}

} // namespace corvane
