// Who is in jail or in hospital, and how to get them out of the first.

#include "server/actions/Methods.h"
#include "server/actions/Outcomes.h"
#include "server/core/Call.h"
#include "server/core/PlayerRecords.h"
#include "server/economy/Buffs.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr Int BUST_NERVE = 4;
constexpr double EVEN_CHANCE = 0.65;
constexpr double CHANCE_PER_LEVEL = 0.02;
constexpr double LEAST_CHANCE = 0.25;
constexpr double BEST_CHANCE = 0.9;
/// Of the busts that fail.
constexpr double ARREST_SHARE = 0.4;
constexpr Time SENTENCE = 3 * MINUTE;

// Both lists span all cities, so the scope that the client sends ("all") changes nothing.

Value getJailed(Call& call, const Value& /*scope*/, Page page) {
    return playerPage(call, call.db.integers("SELECT id FROM players WHERE jailed > ? ORDER BY jailed, id", call.now),
                      page);
}

Value getHospitalized(Call& call, const Value& /*scope*/, Page page) {
    return playerPage(
        call, call.db.integers("SELECT id FROM players WHERE hospitalized > ? ORDER BY hospitalized, id", call.now),
        page);
}

/// The bigger the name, the better the lock.
double chanceOfBust(Call& call, const Player& inmate) {
    const double chance = EVEN_CHANCE + CHANCE_PER_LEVEL * static_cast<double>(call.me().level - inmate.level);
    return std::min(std::max(chance, LEAST_CHANCE) * buffFactor(call, call.me(), "luck"), BEST_CHANCE);
}

Value botchBust(Call& call, const Player& inmate) {
    std::string story = "The guard turns out to be honest, and " + inmate.name + " stays put.";
    if (call.dice.chance(ARREST_SHARE))
        story += sendToJail(call, call.me(), SENTENCE, "Caught trying to bust out " + inmate.name);
    call.reportSetback(story);
    return message(story);
}

Value bust(Call& call, Id id) {
    Player& me = call.me();
    Player& inmate = call.players.get(id);
    me.requireFree();
    require(static_cast<bool>(inmate.jail), inmate.name + " is not in jail.");
    me.brave.spend(BUST_NERVE);
    if (!call.dice.chance(chanceOfBust(call, inmate)))
        return botchBust(call, inmate);

    inmate.jail = {};
    call.addEvent(inmate, me.name + " busted you out of jail.");
    const Int experience = 2 * BUST_NERVE + inmate.level / 2;
    return message(inmate.name + " leaves with the laundry. You earn " + withCommas(experience) + "xp." +
                   gainExperience(call, me, experience));
}

} // namespace

std::vector<Method> jailMethods() {
    return {
        {"Mobile.getUsers:jailed", Access::Session, getJailed, "getJailed"},
        {"Mobile.getUsers:hospitalized", Access::Session, getHospitalized, "getHospitalized"},
        {"Mobile.bust", Access::Session, bust},
    };
}

} // namespace corvane::server
