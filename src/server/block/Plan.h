#pragma once

#include "server/block/Resources.h"

#include <string>
#include <vector>

namespace corvane::server {

/// A kind of building, from assets/world/block.json. Its figures are those of level 1: costs, output and effects grow
/// in step with the level, and the time that the works take with its square.
struct Plan {
    struct Output {
        const Resource* resource = nullptr; ///< Null if the building makes nothing.
        Int quantity = 0;
        Time interval = 0;
        Int capacity = 0;
    };

    Id id = 0;
    std::string name;
    std::string picture; ///< Below /images/block/buildings/.
    /// Never higher than wide: the client's building sites are drawn only that way round.
    Int width = 1, height = 1;
    Int requiredLevel = 1;
    Int limit = 1; ///< How many one block may hold.
    Int levels = 1;
    Time buildTime = 0;
    Value prices; ///< Amounts under the keys of resources.

    Output output;
    Id lootItem = 0; ///< What a collection may turn up besides; 0 for nothing.
    double lootChance = 0;
    std::string shortenedStat; ///< "jail_time", "hospital_time" or empty.
    Int shortenedPercent = 0;

    /// What it takes to build (level 1), or to upgrade to that level.
    Int cost(const Resource& resource, Int level) const { return prices[resource.key].toInt64() * level; }
    Time worksTime(Int level) const { return buildTime * level * level; }
    /// How much of the shortened stat is left at that level.
    Int statPercent(Int level) const { return 100 - shortenedPercent * level; }
};

/// In the order in which they are offered.
const std::vector<Plan>& allPlans();
/// Refuses if there is no such plan.
const Plan& planById(Id id);

} // namespace corvane::server
