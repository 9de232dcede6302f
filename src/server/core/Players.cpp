/*
 * Loads players from their table, holds them for one transaction and writes back those that
 * changed. Each entry has two copies: callers change `current` through the reference they got, and
 * save() compares it with `saved` to see whether a write is due. References stay valid while more
 * players are loaded, because a std::map does not move its entries.
 */
#include "server/core/Players.h"

#include "server/core/Refusal.h"

namespace corvane::server {
namespace {

// Leaves the maximum of each gauge at 0, since the table has just the values. A player must go
// through advance() before use, which works out the maxima.
Player readPlayer(const Value& row) {
    const auto whole = [&](std::string_view column) { return row[column].toInt64(); };
    return {
        .id = whole("id"),
        .name = row["name"].toText(),
        .gender = row["gender"].toText(),
        .motto = row["motto"].toText(),
        .isResident = row["resident"].truthy(),
        .created = whole("created"),
        .lastSeen = whole("last_seen"),
        .premiumUntil = whole("premium_until"),
        .city = whole("city"),
        .level = whole("level"),
        .experience = whole("experience"),
        .willBonus = whole("will_bonus"),
        .energy = {"energy", whole("energy")},
        .brave = {"nerve", whole("brave")},
        .will = {"will", whole("will")},
        .health = {"health", whole("health")},
        .turns = {"turns", whole("turns")},
        .strength = row["strength"].toNumber(),
        .defense = row["defense"].toNumber(),
        .speed = row["speed"].toNumber(),
        .labor = row["labor"].toNumber(),
        .iq = row["iq"].toNumber(),
        .cash = Purse(Currency::Cash, whole("cash")),
        .cashInBank = Purse(Currency::Cash, whole("cash_in_bank")),
        .diamonds = Purse(Currency::Diamonds, whole("diamonds")),
        .diamondsInBank = Purse(Currency::Diamonds, whole("diamonds_in_bank")),
        .jail = {whole("jailed"), row["jailed_for"].toText()},
        .hospital = {whole("hospitalized"), row["hospitalized_for"].toText()},
        .rapSheet = {whole("crimes"), whole("crimes_cash"), whole("busted"), whole("attacks"), whole("attacks_won"),
                     whole("defenses"), whole("defenses_won")},
    };
}

} // namespace

Player& Players::get(Id id) {
    if (const auto known = _loaded.find(id); known != _loaded.end())
        return known->second.current;
    const Value row = _db.row("SELECT * FROM players WHERE id = ?", id);
    require(row.isRecord(), "There is no such player.");
    Player player = readPlayer(row);
    // Restores what has come back since the row was written. With `updated` at 1000 and now at
    // 1060, energy gains 1060 / 12 - 1000 / 12 = 88 - 83 = 5 points, up to its maximum. Both
    // copies are made afterwards, so a player who is merely read is not written, and the next load
    // works out the gain from the same `updated` again.
    player.advance(row["updated"].toInt64(), _now);
    return _loaded.emplace(id, Entry{player, player}).first->second.current;
}

// An unknown name gives the id 0, for which get() finds no row and refuses.
Player& Players::named(const std::string& name) {
    return get(idOf(name));
}

bool Players::isNameTaken(const std::string& name) {
    return idOf(name) != 0;
}

Player& Players::create(const std::string& name, const std::string& gender, bool isResident) {
    Player player{.name = name, .gender = gender, .isResident = isResident, .created = _now, .lastSeen = _now};
    // The row is inserted at once, because the database assigns the id and isNameTaken() looks
    // there.
    player.id = _db.insert("INSERT INTO players (name, gender, resident) VALUES (?, ?, ?)", name, gender, isResident);
    // Sizes the gauges and fills them from 0, so energy starts at 100 and nerve at 15. The write
    // that follows stores them with the other columns.
    player.setLevel(1);
    write(player);
    return _loaded.emplace(player.id, Entry{player, player}).first->second.current;
}

void Players::save() {
    for (auto& [id, entry] : _loaded) {
        if (entry.current != entry.saved)
            write(entry.current);
        // Without this, the save() in World::commit() would write again what an earlier save() has
        // already written.
        entry.saved = entry.current;
    }
}

Id Players::idOf(const std::string& name) {
    return _db.integer("SELECT id FROM players WHERE name = ?", name);
}

void Players::write(const Player& p) {
    const RapSheet& past = p.rapSheet;
    // `updated` must change together with the gauge values, or the next load would restore the
    // same span twice. Name, gender and residency are not in the list, so changing them in the
    // object does not reach the table.
    _db.run(R"(UPDATE players SET
                   updated = ?, motto = ?, created = ?, last_seen = ?, premium_until = ?, city = ?,
                   level = ?, experience = ?, will_bonus = ?, energy = ?, brave = ?, will = ?, health = ?, turns = ?,
                   strength = ?, defense = ?, speed = ?, labor = ?, iq = ?,
                   cash = ?, cash_in_bank = ?, diamonds = ?, diamonds_in_bank = ?,
                   jailed = ?, jailed_for = ?, hospitalized = ?, hospitalized_for = ?,
                   crimes = ?, crimes_cash = ?, busted = ?, attacks = ?, attacks_won = ?, defenses = ?, defenses_won = ?
               WHERE id = ?)",
            _now, p.motto, p.created, p.lastSeen, p.premiumUntil, p.city, p.level, p.experience, p.willBonus,
            p.energy.value, p.brave.value, p.will.value, p.health.value, p.turns.value, p.strength, p.defense, p.speed,
            p.labor, p.iq, p.cash.amount(), p.cashInBank.amount(), p.diamonds.amount(), p.diamondsInBank.amount(),
            p.jail.until, p.jail.reason, p.hospital.until, p.hospital.reason, past.crimes, past.crimesCash, past.busted,
            past.attacks, past.attacksWon, past.defenses, past.defensesWon, p.id);
}

} // namespace corvane::server
