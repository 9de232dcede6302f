#pragma once

#include "server/economy/Items.h"

// What a player owns and has at hand. Goods that are listed or offered for rent are held by the listing instead.
namespace corvane::server {

struct Player;

struct Stock {
    const Item& item;
    Int quantity;
};

Int countGoods(World& world, const Player& player, const Item& item);
/// All of one type that the player has at least one of, in the catalogue's order.
std::vector<Stock> goodsOf(World& world, const Player& player, ItemType type);
/// The item records of the player's gym snacks, as a list.
Value snackRecords(World& world, const Player& player);

void giveGoods(World& world, const Player& player, const Item& item, Int quantity = 1);
/// Refuses if the player has too few. With the last one gone, it is no longer equipped or lived in.
void takeGoods(World& world, Player& player, const Item& item, Int quantity = 1);
/// takeGoods() for goods that pass into other hands, which bound ones never do.
void partWithGoods(World& world, Player& player, const Item& item, Int quantity);

} // namespace corvane::server
