/*
 * Gives, takes and counts what buildings cost and make, hiding that cash sits on the player while
 * the other resources are goods. stockOf, giveResource and takeResource each make that split
 * through isCash, so a change to how either kind is kept must reach all three.
 */
#include "server/block/Resources.h"

#include "server/core/World.h"
#include "server/economy/Goods.h"

#include <algorithm>

namespace corvane::server {
namespace {

bool isCash(const Resource& resource) {
    return resource.key == "cash";
}

const Item& goodsFor(const Resource& resource) {
    // A resource's id doubles as its item id within this item type, so the two lists must agree.
    return itemById(ItemType::Resource, resource.id);
}

Int stockOf(World& world, const Player& player, const Resource& resource) {
    return isCash(resource) ? player.cash.amount() : countGoods(world, player, goodsFor(resource));
}

} // namespace

const Resource* findResource(std::string_view key) {
    const auto* found = std::ranges::find(RESOURCES, key, &Resource::key);
    return found == RESOURCES.end() ? nullptr : found;
}

void giveResource(World& world, Player& player, const Resource& resource, Int amount) {
    // Cash is added even when the amount is 0, but goods are handed over only above 0.
    if (isCash(resource))
        player.cash.add(amount);
    else if (amount > 0)
        giveGoods(world, player, goodsFor(resource), amount);
}

void takeResource(World& world, Player& player, const Resource& resource, Int amount) {
    // Reckoned before anything is taken, so a refusal leaves this resource untouched. With 30 in
    // stock and 50 asked, the player is told that 20 more are needed.
    const Int missing = amount - stockOf(world, player, resource);
    if (missing > 0)
        throw Refusal("You need " + (isCash(resource) ? "$" : std::string()) + withCommas(missing) + " more " +
                      std::string(resource.key) + " for that.");
    if (isCash(resource))
        player.cash.take(amount);
    else if (amount > 0)
        takeGoods(world, player, goodsFor(resource), amount);
}

Value resourceRecords(World& world, const Player& player) {
    Value records = Value::list();
    for (const Resource& resource : RESOURCES)
        records.push(Value::record({
            {"id", resource.id},
            {"name", resource.name},
            {"image", std::string(resource.key) + ".png"},
            {"amount", stockOf(world, player, resource)},
        }));
    return records;
}

} // namespace corvane::server
