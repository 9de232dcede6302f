#pragma once

#include "server/block/Building.h"

namespace corvane::server {

class Database;

inline constexpr char BLOCK_SCHEMA[] = R"(
    CREATE TABLE blocks (
        player INTEGER PRIMARY KEY REFERENCES players,
        column_count INTEGER NOT NULL,
        row_count INTEGER NOT NULL
    );

    -- An id is never used twice: the client keeps a building's place and picture for as long as it sees the id.
    CREATE TABLE buildings (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES blocks,
        plan INTEGER NOT NULL,
        x INTEGER NOT NULL, y INTEGER NOT NULL, flipped INTEGER NOT NULL,
        level INTEGER NOT NULL,
        ready INTEGER NOT NULL,
        stored INTEGER NOT NULL,
        producing_since INTEGER NOT NULL
    );
    CREATE INDEX buildings_by_player ON buildings (player);
)";

/// A copy of one player's block. Changes to it last only through the functions below.
struct Block {
    static constexpr Int FIRST_SIDE = 5;
    static constexpr Int MAX_SIDE = 10;

    Id owner = 0;
    Int columns = FIRST_SIDE;
    Int rows = FIRST_SIDE;
    std::vector<Building> buildings;

    /// Residents never build: each has one of the layouts of assets/world/block.json, grander the higher their level.
    static Block of(Database& db, const Player& owner);
    /// The diamonds that it costs to lengthen a side of this length; 0 once it can grow no more.
    static Int expansionCost(Int side) { return side < MAX_SIDE ? 5 * (side - 2) : 0; }

    /// Refuses if it is not on this block.
    Building building(Id id) const;
    /// Refuses a building that would stick out, stand on another, or be one too many of its kind.
    void requireRoomFor(const Building& newcomer) const;
};

void saveSize(Database& db, const Block& block);
void addBuilding(Database& db, Id owner, const Building& building);
void saveBuilding(Database& db, const Building& building);
void removeBuilding(Database& db, const Building& building);

} // namespace corvane::server
