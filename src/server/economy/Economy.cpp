/*
 * Ties the economy's parts into one Area: its tables, its methods and the hooks that give new
 * players their goods, keep the market moving and add to profiles and user records. The hooks hold
 * little logic and pass the work on.
 */
#include "server/Areas.h"
#include "server/core/Content.h"
#include "server/core/World.h"
#include "server/economy/Buffs.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"
#include "server/economy/Lease.h"
#include "server/economy/Methods.h"
#include "server/economy/ResidentTrade.h"
#include "server/economy/Schema.h"

namespace corvane::server {
namespace {

void catchUp(World& world, Player&) {
    // Expired leases end first, so that properties are back with their owners before residents
    // trade.
    Lease::endExpired(world);
    letResidentsTrade(world);
}

void welcome(World& world, Player& player) {
    // Goods are looked up by name, so a name that the catalogue lacks makes the welcome fail.
    for (const auto& [name, quantity] : content("economy")["starter_goods"].members())
        giveGoods(world, player, itemNamed(name), quantity.toInt64());
}

void extendProfile(World& world, const Player& player, const Value& profile) {
    // A rented home counts like an owned one, since both are rows in `equipment`.
    const Item* home = equipped(world, player, ItemType::Property);
    profile.set("residencename", home ? home->name : "Park Bench");
}

void extendUser(World& world, const Player& player, const Value& user) {
    user.set("buffs", buffRecords(world, player));
}

} // namespace

Area economyArea() {
    return {
        .name = "economy",
        .schema = {ECONOMY_SCHEMA, DOSES_SCHEMA},
        .methods = joined({bankMethods(), inventoryMethods(), marketMethods(), realtorMethods(), storeMethods()}),
        .seed = outfitResidents,
        .welcome = welcome,
        .catchUp = catchUp,
        .extendProfile = extendProfile,
        .extendUser = extendUser,
    };
}

} // namespace corvane::server
