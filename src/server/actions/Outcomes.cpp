/*
 * Applies experience, jail and hospital to a player and words the result. Sentences begin with a
 * space, so callers can append them directly.
 */
#include "server/actions/Outcomes.h"

#include "server/core/TimeText.h"
#include "server/core/World.h"

namespace corvane::server {

std::string gainExperience(World& world, Player& player, Int points) {
    // The award runs first, so the level named is the new one.
    return world.awardExperience(player, points) ? " You are now level " + std::to_string(player.level) + "!" : "";
}

std::string sendToJail(World& world, Player& player, Time length, const std::string& reason) {
    player.rapSheet.busted += 1;
    // Tells the stay that confine returns, not the length asked for.
    return " You are in jail for " + spanText(world.confine(player, &Player::jail, length, reason)) + ".";
}

std::string sendToHospital(World& world, Player& player, Time length, const std::string& reason) {
    const Time stay = world.confine(player, &Player::hospital, length, reason);
    return " You are in the hospital for " + spanText(stay) + ".";
}

} // namespace corvane::server
