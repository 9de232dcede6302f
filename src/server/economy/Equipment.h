#pragma once

#include "server/economy/Items.h"

// A player has one item of each of three types in use: a weapon, armor, and a property as their home.
namespace corvane::server {

struct Player;

/// Null if the player has none of that type in use.
const Item* equipped(World& world, const Player& player, ItemType type);
/// The lease by which the player lives in their home; 0 if they own it or have none.
Id homeLease(World& world, const Player& player);

/// What the weapon adds to strength in a fight, and the armor to defense.
Int attackBonus(World& world, const Player& player);
Int defenseBonus(World& world, const Player& player);

/// Puts an item in the place of the one in use. The player must own it, unless it is theirs by the given lease.
void equip(World& world, Player& player, const Item& item, Id lease = 0);
/// Does nothing unless that item, by that lease, is the one in use.
void unequip(World& world, Player& player, const Item& item, Id lease = 0);

} // namespace corvane::server
