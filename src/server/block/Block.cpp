/*
 * Loads a player's block from the database, or makes up a resident's from the content, and writes
 * changes back one building or one size at a time. Block::of returns a detached copy, and
 * building() a further copy of one entry. A caller therefore changes its own copy and hands that
 * to a save function, and asks requireRoomFor before addBuilding.
 */
#include "server/block/Block.h"

#include "server/core/Content.h"
#include "server/core/Database.h"
#include "server/core/Player.h"
#include "server/core/Refusal.h"

#include <algorithm>

namespace corvane::server {
namespace {

/// One of the two grandest that the resident's level allows, so that equals are not all alike.
Value layoutFor(const Player& resident) {
    auto layouts = content("block")["resident_blocks"].items();
    std::erase_if(layouts, [&](const Value& layout) { return layout["level"].toInt64() > resident.level; });
    // Picks from the end of the list, so the content must name its layouts from the humblest to
    // the grandest. With four left, an even id gets index 3 and an odd one index 2. At least two
    // must be open to every resident: with one left, an odd id wraps round to a huge index and
    // at() throws.
    return layouts.at(layouts.size() - 1 - static_cast<std::size_t>(resident.id % 2));
}

Block residentsBlock(const Player& resident) {
    const Value layout = layoutFor(resident);
    Block block{.owner = resident.id, .columns = layout["side"].toInt64(), .rows = layout["side"].toInt64()};
    // Each entry holds plan, x and y. Ids count from 1 in the layout's order, as these buildings
    // have no rows in the table. Level and times keep Building's defaults, so they stand finished
    // at level 1.
    for (const Value& planAndCell : layout["buildings"].items())
        block.buildings.push_back({.id = std::ssize(block.buildings) + 1,
                                   .plan = &planById(planAndCell.at(0).toInt64()),
                                   .x = planAndCell.at(1).toInt64(),
                                   .y = planAndCell.at(2).toInt64()});
    return block;
}

Building readBuilding(const Value& row) {
    return {
        .id = row["id"].toInt64(),
        .plan = &planById(row["plan"].toInt64()),
        .x = row["x"].toInt64(),
        .y = row["y"].toInt64(),
        .flipped = row["flipped"].truthy(),
        .level = row["level"].toInt64(),
        .ready = row["ready"].toInt64(),
        .stored = row["stored"].toInt64(),
        .producingSince = row["producing_since"].toInt64(),
    };
}

} // namespace

Block Block::of(Database& db, const Player& owner) {
    if (owner.isResident)
        return residentsBlock(owner);
    // The size row is there because welcome saves one for each new player.
    const Value size = db.row("SELECT column_count, row_count FROM blocks WHERE player = ?", owner.id);
    Block block{.owner = owner.id, .columns = size["column_count"].toInt64(), .rows = size["row_count"].toInt64()};
    for (const Value& row : db.rows("SELECT * FROM buildings WHERE player = ? ORDER BY id", owner.id).items())
        block.buildings.push_back(readBuilding(row));
    return block;
}

Building Block::building(Id id) const {
    const auto found = std::ranges::find(buildings, id, &Building::id);
    require(found != buildings.end(), "There is no such building on your block.");
    return *found;
}

void Block::requireRoomFor(const Building& newcomer) const {
    const Plot wanted = newcomer.footprint();
    require(wanted.x + wanted.width <= columns && wanted.y + wanted.height <= rows,
            "That would stick out of your block, and the neighbors are armed.");
    require(std::ranges::none_of(buildings, [&](const Building& other) { return other.footprint().overlaps(wanted); }),
            "Something is already standing there.");
    // Comparing pointers is enough, since planById always points into the one list that allPlans
    // builds. The newcomer is not counted yet: with a limit of 2, there may be at most one
    // already.
    require(std::ranges::count(buildings, newcomer.plan, &Building::plan) < newcomer.plan->limit,
            "City Hall allows only " + withCommas(newcomer.plan->limit) + " of those on a block, bribe or no bribe.");
}

void saveSize(Database& db, const Block& block) {
    // The player is the primary key, so the first save inserts and later ones update. Numbered
    // parameters let the sizes serve both halves while being bound once.
    db.run("INSERT INTO blocks VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET column_count = ?2, row_count = ?3",
           block.owner, block.columns, block.rows);
}

void addBuilding(Database& db, Id owner, const Building& building) {
    // The id is left out for the table to assign, and the caller's copy does not learn it.
    db.run("INSERT INTO buildings (player, plan, x, y, flipped, level, ready, stored, producing_since) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           owner, building.plan->id, building.x, building.y, building.flipped, building.level, building.ready,
           building.stored, building.producingSince);
}

void saveBuilding(Database& db, const Building& building) {
    // Plan, place and flip stay as addBuilding stored them; changing them in a copy has no effect
    // here.
    db.run("UPDATE buildings SET level = ?, ready = ?, stored = ?, producing_since = ? WHERE id = ?", building.level,
           building.ready, building.stored, building.producingSince, building.id);
}

void removeBuilding(Database& db, const Building& building) {
    db.run("DELETE FROM buildings WHERE id = ?", building.id);
}

} // namespace corvane::server
