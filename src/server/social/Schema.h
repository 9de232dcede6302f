#pragma once

namespace corvane::server {

/// Ids of gangs and of requests are never used twice, so that a screen that is out of date cannot act on another one.
inline constexpr char SOCIAL_SCHEMA[] = R"(
    CREATE TABLE relations (
        player INTEGER NOT NULL REFERENCES players,
        kind TEXT NOT NULL,
        other INTEGER NOT NULL REFERENCES players,
        PRIMARY KEY (player, kind, other)
    ) WITHOUT ROWID;

    -- Fights that the attacker has won and not yet settled.
    CREATE TABLE victories (
        attacker INTEGER PRIMARY KEY REFERENCES players,
        defender INTEGER NOT NULL REFERENCES players,
        time INTEGER NOT NULL
    );

    CREATE TABLE gangs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        announcement TEXT NOT NULL,
        description TEXT NOT NULL,
        respect INTEGER NOT NULL,
        cash INTEGER NOT NULL,
        diamonds INTEGER NOT NULL
    );

    CREATE TABLE gang_members (
        player INTEGER PRIMARY KEY REFERENCES players,
        gang INTEGER NOT NULL REFERENCES gangs,
        rank INTEGER NOT NULL
    );
    CREATE INDEX gang_members_by_gang ON gang_members (gang, rank);

    -- An invitation waits for the player's answer, an application for the gang's.
    CREATE TABLE gang_requests (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES players,
        gang INTEGER NOT NULL REFERENCES gangs ON DELETE CASCADE,
        is_invitation INTEGER NOT NULL,
        time INTEGER NOT NULL,
        UNIQUE (player, gang)
    );

    -- A war has a row for either side.
    CREATE TABLE gang_wars (
        gang INTEGER NOT NULL REFERENCES gangs ON DELETE CASCADE,
        enemy INTEGER NOT NULL REFERENCES gangs ON DELETE CASCADE,
        PRIMARY KEY (gang, enemy)
    ) WITHOUT ROWID;

    CREATE TABLE gang_events (
        id INTEGER PRIMARY KEY,
        gang INTEGER NOT NULL REFERENCES gangs ON DELETE CASCADE,
        time INTEGER NOT NULL,
        text TEXT NOT NULL
    );
    CREATE INDEX gang_events_by_gang ON gang_events (gang);
)";

} // namespace corvane::server
