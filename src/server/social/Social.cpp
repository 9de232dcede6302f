/*
 * Puts the social area together for the server: its tables, its methods, and the hooks that seed
 * the world, greet a new player and let residents answer requests. Two further hooks add gang
 * details to the records of players, and the profile also gets status and times.
 */
#include "server/Areas.h"
#include "server/core/TimeText.h"
#include "server/core/World.h"
#include "server/social/Methods.h"
#include "server/social/Recruiting.h"
#include "server/social/ResidentGangs.h"
#include "server/social/Schema.h"
#include "server/social/Ties.h"

namespace corvane::server {
namespace {

void extendProfile(World& world, const Player& player, const Value& profile) {
    const auto gang = Gang::of(world, player);
    profile.set("gang", gang ? gang->name() : "None");
    profile.set("gangid", gangOf(world, player));
    profile.set("rank", static_cast<int>(rankOf(world, player)));
    profile.set("gender", player.gender == "M" ? "Male" : "Female");
    profile.set("status", player.isPremium() ? "VIP" : "Regular");
    profile.set("created", spanText(world.now - player.created));
    profile.set("last_seen", agoText(world.now - player.lastSeen));
}

void extendUser(World& world, const Player& player, const Value& user) {
    // A user in no gang gets none of these fields, whereas a profile then shows "None" and a gang
    // id of 0.
    if (const auto gang = Gang::of(world, player)) {
        user.set("gangid", gang->id());
        user.set("gangname", gang->name());
        user.set("rank", static_cast<int>(rankOf(world, player)));
        user.set("isOfficer", isOfficer(world, player));
    }
}

} // namespace

Area socialArea() {
    // The catchUp hook ignores the player it is given: residents answer the due requests of the
    // whole world, whoever they concern.
    return {
        .name = "social",
        .schema = {SOCIAL_SCHEMA},
        .methods = joined({peopleMethods(), fightMethods(), gangMethods(), recruitingMethods()}),
        .seed = foundResidentGangs,
        .welcome = [](World& world, Player& player) { courtNewcomer(world, player); },
        .catchUp = [](World& world, Player&) { letResidentsAnswer(world); },
        .extendProfile = extendProfile,
        .extendUser = extendUser,
    };
}

} // namespace corvane::server
