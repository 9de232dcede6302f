/*
 * Serves the two calls of a fight. The first checks that both may fight, takes the energy, lets
 * them trade blows that drain their real health, and records the result for the players and their
 * gangs. A win leaves a row in `victories`, which ties the second call to the first: settling
 * deletes it, carries out the winner's choice and awards experience. A defeat puts the attacker in
 * the hospital.
 */
#include "server/core/Call.h"
#include "server/core/PlayerRecords.h"
#include "server/core/TimeText.h"
#include "server/economy/Buffs.h"
#include "server/economy/Equipment.h"
#include "server/social/Gang.h"
#include "server/social/Methods.h"
#include "server/social/Ties.h"

#include <algorithm>

// An attack is fought out at once. An attacker who has won may then settle it, once and for a short while.
namespace corvane::server {
namespace {

constexpr Int ENERGY_COST = 10;
/// Nobody fights or is fought with less than this part of their health, which also spares the beaten for a while.
constexpr Int FIT_PERCENT = 25;
constexpr Time TIME_TO_SETTLE = 5 * MINUTE;
constexpr Time STAY_AFTER_DEFEAT = 2 * MINUTE;
constexpr Time STAY_AFTER_BEATING = 15 * MINUTE;
constexpr Int LEAST_LOOT_PERCENT = 8;
constexpr Int MOST_LOOT_PERCENT = 20;
/// Walking away teaches this many times what the other choices do.
constexpr Int EXPERIENCE_FACTOR = 3;
constexpr Int RESPECT_AT_STAKE = 1;
constexpr Int RESPECT_AT_STAKE_IN_WAR = 5;

/// A player with their equipment and buffs counted in.
struct Fighter {
    Fighter(World& world, Player& player)
        : health(player.health), force(player.strength * buffFactor(world, player, "strength") +
                                       static_cast<double>(attackBonus(world, player))),
          guard(player.defense * buffFactor(world, player, "defense") +
                static_cast<double>(defenseBonus(world, player))),
          speed(player.speed * buffFactor(world, player, "speed")) {}

    // A reference, so blows drain the player's own gauge. The other three are worked out once,
    // before the first blow.
    Gauge& health;
    double force;
    double guard;
    double speed;
};

/// 1 between equals, and from 0 to 2 otherwise.
double edge(double mine, double theirs) {
    // 30 against 10 gives 60 / 40 = 1.5, and the weaker side gets 0.5. Two zeros count as equals,
    // which avoids a division by zero.
    return mine + theirs > 0 ? 2 * mine / (mine + theirs) : 1;
}

/// Tells whether the target went down. Some blows land and each does harm, so every fight ends.
bool strike(Dice& dice, const Fighter& striker, const Fighter& target) {
    // Equal speeds land 70 % of the blows. An edge of 1.5 would give 1.05 and is cut to 0.95,
    // while the floor of 0.2 leaves even the slowest a chance.
    if (dice.chance(std::clamp(0.7 * edge(striker.speed, target.speed), 0.2, 0.95))) {
        const double luck = 0.75 + dice.fraction() / 2;
        // Force 40 against guard 120 has an edge of 0.5, so with a luck of 1 the blow takes 20
        // health. Without the minimum of 1, two fighters without force would never finish.
        target.health.drain(std::max<Int>(1, toInt64(striker.force * edge(striker.force, target.guard) * luck)));
    }
    return target.health.value == 0;
}

// The attacker strikes first, and the defender answers only while still standing, so there is no
// draw.
bool attackerWins(Dice& dice, const Fighter& attacker, const Fighter& defender) {
    while (!strike(dice, attacker, defender))
        if (strike(dice, defender, attacker))
            return false;
    return true;
}

bool isFit(const Player& player) {
    // Multiplied out to stay in whole numbers: 24 of 100 health gives 2400 against 2500 and is
    // unfit, 25 is fit.
    return 100 * player.health.value >= FIT_PERCENT * player.health.max;
}

void requireFairGame(World& world, const Player& attacker, const Player& defender) {
    require(defender.id != attacker.id, "You can't attack yourself.");
    attacker.requireFree();
    require(!defender.hospital, defender.name + " is in the hospital.");
    require(!defender.jail, defender.name + " is safe behind bars.");
    require(defender.city == attacker.city, defender.name + " is in another city.");
    const Id gang = gangOf(world, attacker);
    // Gang 0 stands for no gang. Without the first test, two players who both have none would
    // count as fellow members.
    require(gang == 0 || gang != gangOf(world, defender), "You can't attack a member of your own gang.");
    require(isFit(attacker), "You are in no shape to fight.");
    require(isFit(defender), defender.name + " has had enough for now.");
}

/// The winner's gang takes respect from the loser's.
void shiftRespect(World& world, const Player& winner, const Player& loser) {
    const auto winners = Gang::of(world, winner);
    const auto losers = Gang::of(world, loser);
    if (!winners || !losers)
        return;
    const Int stake = winners->isAtWarWith(*losers) ? RESPECT_AT_STAKE_IN_WAR : RESPECT_AT_STAKE;
    winners->addRespect(stake);
    winners->addEvent(winner.name + " beat " + loser.name + " of " + losers->name() + ".");
    // Respect stops at 0, so a gang with 3 left loses 3 in a war while the winners still gain 5.
    losers->addRespect(-stake);
    losers->addEvent(loser.name + " was beaten by " + winner.name + " of " + winners->name() + ".");
}

void recordVictory(World& world, Player& attacker, const Player& defender) {
    ++attacker.rapSheet.attacksWon;
    // settle looks for this row, and its time starts the span in which the win can be claimed.
    world.db.run("REPLACE INTO victories VALUES (?, ?, ?)", attacker.id, defender.id, world.now);
    world.addEvent(defender, attacker.name + " attacked you and won.");
    shiftRespect(world, attacker, defender);
}

void recordDefeat(World& world, Player& attacker, Player& defender) {
    ++defender.rapSheet.defensesWon;
    // A defeat also forfeits the attacker's unsettled victories over everybody else.
    world.db.run("DELETE FROM victories WHERE attacker = ?", attacker.id);
    world.confine(attacker, &Player::hospital, STAY_AFTER_DEFEAT, "Picked a fight with " + defender.name);
    world.addEvent(defender, attacker.name + " attacked you and lost.");
    shiftRespect(world, defender, attacker);
}

Value attack(Call& call, Id id) {
    Player& me = call.me();
    Player& defender = call.players.get(id);
    requireFairGame(call, me, defender);
    me.energy.spend(ENERGY_COST);
    ++me.rapSheet.attacks;
    ++defender.rapSheet.defenses;
    const bool won = attackerWins(call.dice, {call, me}, {call, defender});
    if (won)
        recordVictory(call, me, defender);
    else
        recordDefeat(call, me, defender);
    return Value::record({{"defender", profileRecord(call, defender)}, {"winner", won ? me.id : defender.id}});
}

// Each way of settling gives the words that tell the winner of it.

std::string mug(Call& call, Player& victim, Currency currency) {
    Purse& purse = victim.purse(currency);
    require(purse.amount() > 0, victim.name + (currency == Currency::Cash ? " has no cash." : " has no diamonds."));
    // At 12 %, 1000 gives 120. A purse of 3 gives 0 even at 20 % and is raised to 1, which the
    // check above has made sure is there.
    const Int loot = std::max<Int>(1, purse.amount() * call.dice.between(LEAST_LOOT_PERCENT, MOST_LOOT_PERCENT) / 100);
    purse.moveTo(call.me().purse(currency), loot);
    call.addEvent(victim, call.me().name + " mugged you for " + moneyText(loot, currency) + ".");
    return "You mugged " + victim.name + " for " + moneyText(loot, currency) + ".";
}

std::string hospitalize(Call& call, Player& victim) {
    // Time may have passed since the fight, and the victim may be in jail or the hospital by now.
    require(victim.isFree(), victim.name + " is out of your reach.");
    const std::string stay =
        spanText(call.confine(victim, &Player::hospital, STAY_AFTER_BEATING, "Roughed up by " + call.me().name));
    call.addEvent(victim, call.me().name + " put you in the hospital for " + stay + ".");
    return "You put " + victim.name + " in the hospital for " + stay + ".";
}

std::string carryOut(Call& call, Player& victim, const std::string& choice) {
    if (choice == "exp")
        return "You left " + victim.name + " lying in the street.";
    if (choice == "hospitalize")
        return hospitalize(call, victim);
    require(choice == "cash" || choice == "diamonds", "That is not one of your choices.");
    return mug(call, victim, readArgument<Currency>(choice));
}

/// There is little to learn from those far below one's own level.
Int experienceFor(const Player& winner, const Player& loser) {
    // Level 10 beating level 10 earns 3 + 20 - 10 = 13, or 39 for walking away. Beating level 3
    // gives -1, which is raised to 1.
    return std::max<Int>(1, 3 + 2 * loser.level - winner.level);
}

Value settle(Call& call, Id id, const std::string& choice) {
    Player& me = call.me();
    // Deleting doubles as the check: a second call finds no row and is refused, and a row older
    // than five minutes does not match.
    const Int open = call.db.run("DELETE FROM victories WHERE attacker = ? AND defender = ? AND time > ?", me.id, id,
                                 call.now - TIME_TO_SETTLE);
    require(open > 0, "That fight is over.");
    Player& victim = call.players.get(id);
    const std::string outcome = carryOut(call, victim, choice);
    const Int experience = experienceFor(me, victim) * (choice == "exp" ? EXPERIENCE_FACTOR : 1);
    call.awardExperience(me, experience);
    return message(outcome + " You gained " + withCommas(experience) + " experience.");
}

} // namespace

std::vector<Method> fightMethods() {
    return {
        {"Mobile.attack", Access::Session, attack},
        {"Mobile.finalizeAttack", Access::Session, settle},
    };
}

} // namespace corvane::server
