#include "server/Areas.h"
#include "server/core/Content.h"
#include "server/core/World.h"

// The characters who live in the world, so that it is never empty. They have no accounts.
namespace corvane::server {
namespace {

constexpr Int INMATES = 8;
constexpr Int PATIENTS = 12;
constexpr Time SHORTEST_STAY = 4 * MINUTE;
constexpr Time LONGEST_STAY = 25 * MINUTE;
constexpr Time STIR_PERIOD = MINUTE;
/// In every shift a different third of the residents is offline.
constexpr Time SHIFT = 2 * HOUR;

/// Gives a resident the stats, money and past that go with their level.
void growUp(Player& resident, Time now) {
    Dice dice(static_cast<std::uint64_t>(resident.id));
    const Int level = resident.level;
    for (double* stat : {&resident.strength, &resident.defense, &resident.speed, &resident.labor, &resident.iq})
        *stat = static_cast<double>(dice.between(4 * level, 7 * level + level * level / 2));
    resident.cash.add(dice.between(150, 600) * level);
    resident.cashInBank.add(dice.between(500, 2000) * level * level);
    resident.diamonds.add(dice.between(0, 4 * level));
    resident.created = now - dice.between(3, 12) * level * DAY;
    resident.lastSeen = now - dice.between(HOUR, 2 * DAY);
    resident.premiumUntil = dice.chance(0.25) ? now + 3650 * DAY : 0;

    RapSheet& past = resident.rapSheet;
    past = {.crimes = dice.between(8, 30) * level, .busted = dice.between(0, 2 * level)};
    past.crimesCash = past.crimes * dice.between(20, 40) * level;
    past.attacks = dice.between(level, 9 * level);
    past.attacksWon = dice.between(past.attacks / 3, past.attacks);
    past.defenses = dice.between(level, 6 * level);
    past.defensesWon = dice.between(0, past.defenses);
}

/// Picks free residents for a stay in jail or hospital.
void detain(World& world, Int count, Stay Player::*place, const Value& reasons) {
    auto free =
        world.db.integers("SELECT id FROM players WHERE resident AND jailed <= ?1 AND hospitalized <= ?1", world.now);
    for (; count > 0 && !free.empty(); --count) {
        const auto unlucky = free.begin() + world.dice.between(0, std::ssize(free) - 1);
        world.players.get(*unlucky).*
            place = {world.now + world.dice.between(SHORTEST_STAY, LONGEST_STAY), world.dice.pick(reasons).toText()};
        free.erase(unlucky);
    }
    world.players.save();
}

/// Brings a shift of residents online, and fills the cells and beds that have come free.
void stir(World& world) {
    world.players.save();
    for (const Id id : world.db.integers("SELECT id FROM players WHERE resident AND (id + ?) % 3", world.now / SHIFT))
        world.players.get(id).lastSeen = world.now;
    const Value held = world.db.row(
        "SELECT sum(jailed > ?1) AS inmates, sum(hospitalized > ?1) AS patients FROM players WHERE resident",
        world.now);
    detain(world, INMATES - held["inmates"].toInt64(), &Player::jail, content("residents")["offenses"]);
    detain(world, PATIENTS - held["patients"].toInt64(), &Player::hospital, content("residents")["injuries"]);
}

void seed(World& world) {
    for (const Value& entry : content("residents")["residents"].items()) {
        Player& resident = world.players.create(entry["name"].toText(), entry["gender"].toText(), true);
        resident.motto = entry["motto"].toText();
        resident.city = entry["city"].toInt64();
        resident.setLevel(entry["level"].toInt64());
        growUp(resident, world.now);
    }
    stir(world);
}

void catchUp(World& world, Player&) {
    const Time lastStirred =
        world.db.integer("SELECT max(last_seen) FROM players WHERE resident AND last_seen <= ?", world.now);
    if (world.now - lastStirred >= STIR_PERIOD)
        stir(world);
}

} // namespace

Area residentsArea() {
    return {.name = "residents", .seed = seed, .catchUp = catchUp};
}

} // namespace corvane::server
