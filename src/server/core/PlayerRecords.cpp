/*
 * Builds the records that describe a player, each on top of a smaller one: playerRow() is the
 * base, detailedRow() adds health and money in hand, and the profile and user records add their
 * own keys to that. Each public level runs its own hook once its keys are in place, so an area's
 * extendRow also shapes profiles and user records. The user record ends with blanks for keys that
 * are still absent.
 */
#include "server/core/PlayerRecords.h"

#include "server/core/Stats.h"
#include "server/core/World.h"

#include <algorithm>

namespace corvane::server {
namespace {

void addAll(const Value& record, const Value::Members& members) {
    for (const auto& [key, value] : members)
        record.set(key, value);
}

// The key "health" gives "health" and "health_max".
void addGauge(const Value& record, const std::string& key, const Gauge& gauge) {
    addAll(record, {{key, gauge.value}, {key + "_max", gauge.max}});
}

/// What the profile and the user record have in common.
Value detailedRow(World& world, const Player& player) {
    Value record = playerRow(world, player);
    addGauge(record, "health", player.health);
    addAll(record, {{"cash", player.cash.amount()}, {"diamonds", player.diamonds.amount()}});
    return record;
}

/// What stands where no area has more to say.
void addBlanks(const Value& user) {
    // These must come after the hooks of all levels, since a key that an area has set is left
    // alone. Clients thus find the keys even where no area knows of them.
    for (const char* key : {"career", "job", "class_current", "gangid", "rank", "new_mail"})
        if (!user.has(key))
            user.set(key, 0);
    for (const char* key : {"gangname", "avatarSmall", "avatarMedium", "avatarLarge"})
        if (!user.has(key))
            user.set(key, "");
    // Unlike the keys above, this one is rewritten even if present, so that it is a plain true or
    // false whatever an area put there.
    user.set("isOfficer", user["isOfficer"].truthy());
}

} // namespace

Value playerRow(World& world, const Player& player) {
    // "jailed" and "hospitalized" carry the second at which the stay ends, or 0 when there is
    // none.
    Value row = Value::record({
        {"id", player.id},
        {"name", player.name},
        {"level", player.level},
        {"gender", player.gender},
        {"comment", player.motto},
        {"isOnline", player.isOnline(world.now)},
        {"jailed", player.jail.until},
        {"jailed_for", player.jail.reason},
        {"hospitalized", player.hospital.until},
        {"hospitalized_for", player.hospital.reason},
    });
    world.runHooks(&Area::extendRow, player, row);
    return row;
}

Value playerPage(World& world, const std::vector<Id>& ids, Page page) {
    const PageSpan span = page.of(std::ssize(ids));
    const Value users = Value::list();
    // The last page may be short: with offset 40, size 20 and 45 ids, the loop runs from 40 to 44.
    // Players off the page are not loaded, but an id on it without a player refuses the whole
    // page.
    for (Int index = span.offset; index < std::min<Int>(span.offset + span.size, std::ssize(ids)); ++index)
        users.push(playerRow(world, world.players.get(ids[static_cast<std::size_t>(index)])));
    return Value::record({{"users", users}, {"page", span.page}, {"totalPages", span.totalPages}});
}

Value profileRecord(World& world, const Player& player) {
    const RapSheet& past = player.rapSheet;
    Value profile = detailedRow(world, player);
    addAll(profile, {
                        {"crimes", past.crimes},
                        {"crimes_cash", past.crimesCash},
                        {"busted", past.busted},
                        {"attacks", past.attacks},
                        {"attacks_won", past.attacksWon},
                        {"defenses", past.defenses},
                        {"defenses_won", past.defensesWon},
                    });
    world.runHooks(&Area::extendProfile, player, profile);
    return profile;
}

Value userRecord(World& world, const Player& player) {
    Value user = detailedRow(world, player);
    addGauge(user, "energy", player.energy);
    addGauge(user, "brave", player.brave);
    addGauge(user, "will", player.will);
    addStats(user, player);
    // "premium_days" holds the time at which premium ends, not a count of days. Unread events are
    // counted in the database, which includes those that addEvent() wrote earlier in this
    // transaction.
    addAll(user,
           {
               {"turns", player.turns.value},
               {"experience", player.experience},
               {"experience_required", player.experienceRequired()},
               {"cash_in_bank", player.cashInBank.amount()},
               {"diamonds_in_bank", player.diamondsInBank.amount()},
               {"city", player.city},
               {"premium_days", player.premiumUntil},
               {"new_events", world.db.integer("SELECT count(*) FROM events WHERE player = ? AND unread", player.id)},
               {"buffs", Value::list()},
           });
    world.runHooks(&Area::extendUser, player, user);
    addBlanks(user);
    return user;
}

} // namespace corvane::server
