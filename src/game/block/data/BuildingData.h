#pragma once

#include "game/block/data/BlockRecord.h"

namespace corvane {

/// One building on a block. Its size is that of the footprint as it stands, flipped or not.
struct BuildingData : BlockRecord {
    explicit BuildingData(Value record = {}) : BlockRecord(std::move(record)) {}

    bool isCollectable() const { return hasResource() && current_capacity > 0; }
    bool isFull() const { return !(current_capacity < resource_capacity); }
    bool isFlipped() const { return flipped == 1; }
    bool canBeUpgraded() const { return level < level_max; }
    /// By the server's word. Until that comes, one whose time is up is still a building site.
    bool isFinished() const;
    /// Whole seconds until the works are over: 0 or less when they are.
    double timeLeft() const;
    /// In diamonds. It is only an estimate: the server charges what it decides.
    double hurryCost() const;
    std::vector<Cost> upgradeCosts() const;

    double x = number("x");
    double y = number("y");
    double flipped = number("flipped");
    double level = number("level");
    double level_max = number("level_max");
    double building_type = number("building_type");

    double complete = number("complete"); ///< 1, or the server time at which the works end.
    Value rush_formula = data["rush_formula"];
    double current_capacity = number("current_capacity");
    double next_resource = number("next_resource"); ///< A server time.

    double upgrade_cash = number("upgrade_cash");
    double upgrade_bricks = number("upgrade_bricks");
    double upgrade_glass = number("upgrade_glass");
    double upgrade_lumber = number("upgrade_lumber");
    double upgrade_steel = number("upgrade_steel");
    double upgrade_time = number("upgrade_time"); ///< In minutes.

    double blockid = number("blockid");
    double buildingid = number("buildingid");
    double cityid = number("cityid");
    double userid = number("userid");
    double gatherable = number("gatherable");
    double rush_cost = number("rush_cost");
};

} // namespace corvane
