#pragma once

namespace corvane::server {

/// An `item` is an id of the catalogue. Ids of listings and leases are never used twice, so that a screen that is out
/// of date cannot buy something other than what it shows.
inline constexpr char ECONOMY_SCHEMA[] = R"(
    CREATE TABLE goods (
        player INTEGER NOT NULL REFERENCES players,
        item INTEGER NOT NULL,
        quantity INTEGER NOT NULL CHECK (quantity > 0),
        PRIMARY KEY (player, item)
    ) WITHOUT ROWID;

    -- `lease` is 0 but for a rented home.
    CREATE TABLE equipment (
        player INTEGER NOT NULL REFERENCES players,
        type TEXT NOT NULL,
        item INTEGER NOT NULL,
        lease INTEGER NOT NULL,
        PRIMARY KEY (player, type)
    ) WITHOUT ROWID;

    CREATE TABLE buffs (
        player INTEGER NOT NULL REFERENCES players,
        kind TEXT NOT NULL,
        item INTEGER NOT NULL,
        level INTEGER NOT NULL,
        until INTEGER NOT NULL,
        PRIMARY KEY (player, kind)
    ) WITHOUT ROWID;

    -- Item 0 stands for diamonds.
    CREATE TABLE listings (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        seller INTEGER NOT NULL REFERENCES players,
        item INTEGER NOT NULL,
        quantity INTEGER NOT NULL CHECK (quantity > 0),
        price INTEGER NOT NULL,
        listed INTEGER NOT NULL
    );
    CREATE INDEX listings_by_item ON listings (item, price);

    -- An offer until it has a tenant and an end. `rent` pays for all the days.
    CREATE TABLE leases (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        owner INTEGER NOT NULL REFERENCES players,
        item INTEGER NOT NULL,
        rent INTEGER NOT NULL,
        days INTEGER NOT NULL,
        listed INTEGER NOT NULL,
        tenant INTEGER REFERENCES players,
        until INTEGER
    );
    CREATE INDEX leases_by_end ON leases (until);

    -- When the residents last went to market.
    CREATE TABLE market_round (time INTEGER NOT NULL);
    INSERT INTO market_round VALUES (0);
)";

/// Until when no usable restores that gauge of the player again.
inline constexpr char DOSES_SCHEMA[] = R"(
CREATE TABLE doses (
    player INTEGER NOT NULL REFERENCES players,
    gauge TEXT NOT NULL,
    until INTEGER NOT NULL,
    PRIMARY KEY (player, gauge)
) WITHOUT ROWID;
)";

} // namespace corvane::server
