/*
 * Runs one transaction from the constructor to commit() or the destructor, with the clock read
 * once at the start. Events go to the database at once, while changes to players wait in memory
 * until commit() saves them. An exception that leaves the scope before commit() rolls both back.
 */
#include "server/core/World.h"

namespace corvane::server {
namespace {

constexpr Int EVENTS_KEPT = 200;

} // namespace

World::World(WorldState& state)
    : options(state.options), areas(state.areas), db(state.db), dice(state.dice), now(toInt64(options.clock())),
      players(db, now), _baseUrl(state.baseUrl) {
    // IMMEDIATE takes SQLite's write lock now, so that what is read cannot be changed by another
    // writer before this transaction writes.
    db.run("BEGIN IMMEDIATE");
}

World::~World() {
    db.rollBack();
}

std::string World::pictureUrl(std::string_view path) const {
    return _baseUrl + "/images/" + std::string(path) + ".png";
}

void World::addEvent(const Player& player, const std::string& text) {
    if (player.isResident)
        return;
    db.run("INSERT INTO events (player, time, text) VALUES (?, ?, ?)", player.id, now, text);
    db.run("DELETE FROM events WHERE id IN (SELECT id FROM events WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
           player.id, EVENTS_KEPT);
}

bool World::awardExperience(Player& player, Int points) {
    const Int before = player.level;
    for (player.experience += points; player.experience >= player.experienceRequired();) {
        // The cost depends on the level, so it is paid before the level rises. From level 1 with
        // nothing gained, 140 points pay 50 and then 80, which ends at level 3 with 10 left.
        player.experience -= player.experienceRequired();
        player.setLevel(player.level + 1);
    }
    if (player.level > before)
        addEvent(player, "You reached level " + std::to_string(player.level) + ". Word is getting around.");
    return player.level > before;
}

Time World::confine(Player& player, Stay Player::*place, Time length, const std::string& reason) {
    // The hooks must run first, as the end of the stay is worked out from the length they leave.
    runHooks(&Area::shortenStay, player, place, length);
    player.*place = {now + length, reason};
    return length;
}

void World::commit() {
    players.save();
    db.run("COMMIT");
}

} // namespace corvane::server
