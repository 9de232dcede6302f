/*
 * Turns a record's fields into what is shown of it: the picture's address, a sentence on its
 * statistic and a list of costs.
 */
#include "game/block/data/BlockRecord.h"

#include "game/block/data/CorvaneBlockSystem.h"
#include "platform/data/Number.h"
#include "platform/data/Text.h"

#include <cmath>

namespace corvane {

std::string BlockRecord::imageURL() const {
    return CorvaneBlockSystem::imageBuildingPrefix() + image;
}

std::string BlockRecord::statText() const {
    if (modifies_stat.empty())
        return {};
    // A value of 85 for "jail_time" gives "Reduces jail time by 15%"; 100 itself reads as an
    // increase by 0%.
    return (stat_value >= 100 ? "Increases " : "Reduces ") + text::replaceAll(modifies_stat, "_", " ") + " by " +
           numberToText(wholePart(std::abs(stat_value - 100))) + "%";
}

std::vector<Cost> BlockRecord::costsOf(double cash, double bricks, double glass, double lumber, double steel) {
    std::vector<Cost> costs;
    // A cost that the server left out is NaN, which fails the test against 0 and so drops out.
    for (const auto& [costName, amount] : {std::pair{NAME_CASH, cash},
                                           {NAME_BRICKS, bricks},
                                           {NAME_GLASS, glass},
                                           {NAME_LUMBER, lumber},
                                           {NAME_STEEL, steel}})
        if (amount > 0)
            costs.push_back({std::string(costName), amount});
    return costs;
}

} // namespace corvane
