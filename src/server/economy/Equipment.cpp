/*
 * Records which weapon, armor and home a player has in use, and derives the bonuses from that.
 * Each row carries a lease id, which is 0 for what the player owns. The will bonus is stored on
 * the player and so is set again after a change, while attack and defense are looked up when asked
 * for.
 */
#include "server/economy/Equipment.h"

#include "server/core/World.h"
#include "server/economy/Goods.h"

namespace corvane::server {
namespace {

Int bonusOf(World& world, const Player& player, ItemType type, Int Item::*bonus) {
    const Item* item = equipped(world, player, type);
    return item ? item->*bonus : 0;
}

void updateWill(World& world, Player& player) {
    player.setWillBonus(bonusOf(world, player, ItemType::Property, &Item::will));
}

} // namespace

const Item* equipped(World& world, const Player& player, ItemType type) {
    const Id id =
        world.db.integer("SELECT item FROM equipment WHERE player = ? AND type = ?", player.id, typeName(type));
    return id != 0 ? &itemById(id) : nullptr;
}

Id homeLease(World& world, const Player& player) {
    return world.db.integer("SELECT lease FROM equipment WHERE player = ? AND lease", player.id);
}

Int attackBonus(World& world, const Player& player) {
    return bonusOf(world, player, ItemType::Weapon, &Item::attack);
}

Int defenseBonus(World& world, const Player& player) {
    return bonusOf(world, player, ItemType::Armor, &Item::defense);
}

void equip(World& world, Player& player, const Item& item, Id lease) {
    // A rented property is not among the tenant's goods, so ownership is checked only without a
    // lease.
    require(lease != 0 || countGoods(world, player, item) > 0, "You don't own the " + item.name + ".");
    world.db.run("REPLACE INTO equipment VALUES (?, ?, ?, ?)", player.id, typeName(item.type), item.id, lease);
    updateWill(world, player);
}

void unequip(World& world, Player& player, const Item& item, Id lease) {
    // The lease is part of the match, so that parting with an owned property doesn't evict a
    // player who rents one of the same kind.
    if (world.db.run("DELETE FROM equipment WHERE player = ? AND item = ? AND lease = ?", player.id, item.id, lease) >
        0)
        updateWill(world, player);
}

} // namespace corvane::server
