#pragma once

#include "game/block/data/BlockRecord.h"

namespace corvane {

/// A kind of building that the player can place. Its size is that of the unflipped footprint.
struct PlanData : BlockRecord {
    explicit PlanData(Value record = {}) : BlockRecord(std::move(record)) {}

    std::vector<Cost> buildCosts() const {
        return costsOf(build_cash, build_bricks, build_glass, build_lumber, build_steel);
    }

    double build_time = number("build_time"); ///< In minutes.
    double buildid = number("buildid");
    double required_level = number("required_level");
};

} // namespace corvane
