/*
 * Holds the SQL that creates the tables for mail, gang greetings, shouts and the residents'
 * chatter, which mailArea() hands over as the area's schema.
 */
#pragma once

namespace corvane::server {

// The key of `gang_greetings` is what lets an ignored insert tell that a greeting was sent before.
// Shouts are sorted and trimmed by `id`, which AUTOINCREMENT keeps growing without reusing old
// numbers. `chatter` refers to no gang, because its box 0 belongs to none.
inline constexpr char MAIL_SCHEMA[] = R"(
    -- Each side has its own copy of a letter. A conversation is all that `owner` holds with one `other` and `is_gang`.
    -- A letter whose time is yet to come is still on its way.
    CREATE TABLE mail (
        id INTEGER PRIMARY KEY,
        owner INTEGER NOT NULL REFERENCES players,
        other INTEGER NOT NULL REFERENCES players,
        is_gang INTEGER NOT NULL,
        sender INTEGER NOT NULL REFERENCES players,
        time INTEGER NOT NULL,
        text TEXT NOT NULL,
        unread INTEGER NOT NULL
    );
    CREATE INDEX mail_by_conversation ON mail (owner, other, is_gang, time);

    -- The gangs that have sent a player their house rules.
    CREATE TABLE gang_greetings (
        player INTEGER NOT NULL REFERENCES players,
        gang INTEGER NOT NULL REFERENCES gangs ON DELETE CASCADE,
        PRIMARY KEY (player, gang)
    ) WITHOUT ROWID;

    -- `gang` is null in the general shoutbox.
    CREATE TABLE shouts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        gang INTEGER REFERENCES gangs ON DELETE CASCADE,
        player INTEGER NOT NULL REFERENCES players,
        time INTEGER NOT NULL,
        text TEXT NOT NULL
    );
    CREATE INDEX shouts_by_box ON shouts (gang, time);

    -- How many of their lines the residents have said in a box, and when they said the last. Box 0 is the general one.
    CREATE TABLE chatter (
        box INTEGER PRIMARY KEY,
        lines INTEGER NOT NULL,
        time INTEGER NOT NULL
    );
)";

} // namespace corvane::server
