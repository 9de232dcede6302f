/*
 * Reads the building plans from the content once and looks them up by id. Buildings keep pointers
 * into the list, so it must not change or move once built.
 */
#include "server/block/Plan.h"

#include "server/core/Content.h"
#include "server/core/Refusal.h"

#include <algorithm>

namespace corvane::server {
namespace {

Time secondsOf(const Value& entry) {
    // Multiplies before converting to whole seconds, so half a minute becomes 30 seconds rather
    // than 0.
    return toInt64(entry["minutes"].toNumber() * MINUTE);
}

Plan::Output readOutput(const Value& makes) {
    // findResource gives null for a key that no resource has, and a null resource is how the rest
    // of the code knows a building that makes nothing.
    return {findResource(makes["resource"].toText()), makes["quantity"].toInt64(), secondsOf(makes),
            makes["capacity"].toInt64()};
}

Plan readPlan(const Value& entry) {
    return {
        .id = entry["id"].toInt64(),
        .name = entry["name"].toText(),
        .picture = entry["picture"].toText(),
        .width = entry["width"].toInt64(),
        .height = entry["height"].toInt64(),
        .requiredLevel = entry["required_level"].toInt64(),
        .limit = entry["limit"].toInt64(),
        .levels = entry["levels"].toInt64(),
        .buildTime = secondsOf(entry),
        .prices = entry["cost"],
        .output = readOutput(entry["makes"]),
        .lootItem = entry["loot"]["item"].toInt64(),
        .lootChance = static_cast<double>(entry["loot"]["percent"].toInt64()) / 100,
        .shortenedStat = entry["shortens"]["stat"].toText(),
        .shortenedPercent = entry["shortens"]["percent"].toInt64(),
    };
}

std::vector<Plan> readPlans() {
    std::vector<Plan> plans;
    for (const Value& entry : content("block")["plans"].items())
        plans.push_back(readPlan(entry));
    return plans;
}

} // namespace

const std::vector<Plan>& allPlans() {
    // Filled on the first call, so the content must be loaded by then. Later calls return the same
    // list, which keeps plan addresses valid and comparable.
    static const std::vector<Plan> plans = readPlans();
    return plans;
}

const Plan& planById(Id id) {
    const auto found = std::ranges::find(allPlans(), id, &Plan::id);
    require(found != allPlans().end(), "There is no such plan.");
    return *found;
}

} // namespace corvane::server
