/*
 * Turns blocks and plans into the records that replies carry. blockRecord describes each building
 * as it stands at the given moment, and planRecords describes each plan through a made-up building
 * of level 1. Both go through sharedRecord and addWorks, so a key added there reaches both.
 */
#include "server/block/BlockRecords.h"

namespace corvane::server {
namespace {

/// What `complete` holds in place of a time once the works are over.
constexpr Int FINISHED = 1;

double minutesOf(Time seconds) {
    // The cast comes before the division to keep fractions: 90 seconds are 1.5 minutes, not 1.
    return static_cast<double>(seconds) / MINUTE;
}

/// Adds "build_cash", "build_time" and so on, for the works that lead to that level.
void addWorks(const Value& record, const std::string& prefix, const Plan& plan, Int level) {
    for (const Resource& resource : RESOURCES)
        record.set(prefix + std::string(resource.key), plan.cost(resource, level));
    record.set(prefix + "time", minutesOf(plan.worksTime(level)));
}

/// What plans and buildings have in common. A plan is described as its building would be at level 1.
Value sharedRecord(const Building& building) {
    const Plan& plan = *building.plan;
    // Width and height come from the footprint, so they are swapped for a flipped building. During
    // an upgrade the level is already the new one, and quantity, capacity and stat are told for
    // that level.
    return Value::record({
        {"id", building.id},
        {"name", plan.name},
        {"image", plan.picture},
        {"width", building.footprint().width},
        {"height", building.footprint().height},
        {"resource", plan.output.resource ? plan.output.resource->id : 0},
        {"resource_quantity", building.quantity()},
        {"resource_interval", minutesOf(plan.output.interval)},
        {"resource_capacity", building.capacity()},
        {"modifies_stat", plan.shortenedStat},
        {"stat_value", plan.statPercent(building.level)},
    });
}

Value buildingRecord(const Building& building, Time now) {
    Value record = sharedRecord(building);
    record.set("building_type", building.plan->id);
    record.set("x", building.x);
    record.set("y", building.y);
    record.set("flipped", building.flipped ? 1 : 0);
    record.set("level", building.level);
    record.set("level_max", building.plan->levels);
    record.set("complete", building.isFinished(now) ? FINISHED : building.ready);
    record.set("current_capacity", building.waiting(now));
    // During works this is one interval after they end, because finishAt sets producingSince to
    // the same moment as ready.
    record.set("next_resource", building.nextOutput(now));
    record.set(
        "rush_formula",
        Value::record({{"a", Building::HURRY_LEAST}, {"b", Building::HURRY_FACTOR}, {"c", Building::HURRY_SCALE}}));
    // These are the works after the current level, or after the level being built. They are told
    // even at the highest level, where upgrade refuses; level_max lets the client see that.
    addWorks(record, "upgrade_", *building.plan, building.level + 1);
    return record;
}

} // namespace

Value blockRecord(const Block& block, Time now) {
    const Value buildings = Value::list();
    for (const Building& building : block.buildings)
        buildings.push(buildingRecord(building, now));
    // A side of 5 costs 15 diamonds to lengthen and one of 9 costs 35. At 10 the cost is 0, which
    // means that it can't grow.
    return Value::record({
        {"cols", block.columns},
        {"rows", block.rows},
        {"max_size", Block::MAX_SIDE},
        {"col_upgrade_cost", Block::expansionCost(block.columns)},
        {"row_upgrade_cost", Block::expansionCost(block.rows)},
        {"buildings", buildings},
    });
}

Value planRecords() {
    Value records = Value::list();
    for (const Plan& plan : allPlans()) {
        // The plan's own id stands where a building's would, while level 1 and unflipped come from
        // Building's defaults.
        const Value record = sharedRecord({.id = plan.id, .plan = &plan});
        record.set("required_level", plan.requiredLevel);
        record.set("building_limit", plan.limit);
        addWorks(record, "build_", plan, 1);
        records.push(record);
    }
    return records;
}

} // namespace corvane::server
