#pragma once

namespace corvane::server {

/// The tables that every area builds on.
inline constexpr char ACCOUNTS_SCHEMA[] = R"(
    -- Gauges, stays and premium stand as they did at `updated`: read them through Player, or compare with the time.
    CREATE TABLE players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        gender TEXT NOT NULL,
        resident INTEGER NOT NULL,
        banned INTEGER NOT NULL DEFAULT 0,
        motto TEXT, city INTEGER,
        created INTEGER, updated INTEGER, last_seen INTEGER, premium_until INTEGER,
        level INTEGER, experience INTEGER, will_bonus INTEGER,
        energy INTEGER, brave INTEGER, will INTEGER, health INTEGER, turns INTEGER,
        strength REAL, defense REAL, speed REAL, labor REAL, iq REAL,
        cash INTEGER, cash_in_bank INTEGER, diamonds INTEGER, diamonds_in_bank INTEGER,
        jailed INTEGER, jailed_for TEXT, hospitalized INTEGER, hospitalized_for TEXT,
        crimes INTEGER, crimes_cash INTEGER, busted INTEGER,
        attacks INTEGER, attacks_won INTEGER, defenses INTEGER, defenses_won INTEGER
    );

    -- An account has either a password or a Facebook id. Residents have no account.
    CREATE TABLE accounts (
        player INTEGER PRIMARY KEY REFERENCES players,
        email TEXT NOT NULL COLLATE NOCASE,
        password_cost INTEGER, password_salt TEXT, password_hash TEXT,
        facebook_id TEXT UNIQUE
    );

    CREATE TABLE keys (
        id INTEGER PRIMARY KEY,
        digest TEXT NOT NULL UNIQUE,
        player INTEGER NOT NULL REFERENCES players,
        kind INTEGER NOT NULL
    );

    CREATE TABLE events (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES players,
        time INTEGER NOT NULL,
        text TEXT NOT NULL,
        unread INTEGER NOT NULL DEFAULT 1
    );
    CREATE INDEX events_by_player ON events (player, unread);
)";

} // namespace corvane::server
