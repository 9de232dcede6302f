/*
 * Counts what each player has at hand, with a row in `goods` for each item they have. Giving and
 * taking both read the count, check the change and write the new total through setCount(), which
 * deletes the row at zero.
 */
#include "server/economy/Goods.h"

#include "server/core/World.h"
#include "server/economy/Equipment.h"

namespace corvane::server {
namespace {

void setCount(World& world, const Player& player, const Item& item, Int count) {
    if (count > 0)
        world.db.run("REPLACE INTO goods VALUES (?, ?, ?)", player.id, item.id, count);
    else
        world.db.run("DELETE FROM goods WHERE player = ? AND item = ?", player.id, item.id);
}

} // namespace

Int countGoods(World& world, const Player& player, const Item& item) {
    return world.db.integer("SELECT quantity FROM goods WHERE player = ? AND item = ?", player.id, item.id);
}

std::vector<Stock> goodsOf(World& world, const Player& player, ItemType type) {
    std::vector<Stock> stocks;
    // Asks for the count of each item of the type in turn, which is what gives the result the
    // catalogue's order.
    for (const Item& item : allItems())
        if (const Int count = item.type == type ? countGoods(world, player, item) : 0)
            stocks.push_back({item, count});
    return stocks;
}

Value snackRecords(World& world, const Player& player) {
    Value records = Value::list();
    for (const auto& [item, quantity] : goodsOf(world, player, ItemType::Usable))
        if (item.isSnack)
            records.push(itemRecord(world, item, quantity));
    return records;
}

void giveGoods(World& world, const Player& player, const Item& item, Int quantity) {
    const Int count = countGoods(world, player, item);
    // Subtracting on the right avoids a sum that could overflow. If the capacity were 100 and 90
    // were held, 10 would pass and 11 would not.
    require(quantity >= 0 && quantity <= Purse::CAPACITY - count, "That is not a valid amount.");
    setCount(world, player, item, count + quantity);
}

void takeGoods(World& world, Player& player, const Item& item, Int quantity) {
    const Int count = countGoods(world, player, item);
    // A negative quantity would pass the next check and add goods instead of taking them.
    require(quantity >= 0, "That is not a valid amount.");
    require(quantity <= count, "You don't have " + goodsText(item, quantity) + ".");
    setCount(world, player, item, count - quantity);
    if (quantity == count)
        unequip(world, player, item);
}

void partWithGoods(World& world, Player& player, const Item& item, Int quantity) {
    // takeGoods() doesn't look at isBound, so goods that go to a player or the vendor have to come
    // through here.
    require(!item.isBound, "The Don meant the " + item.name + " for you alone.");
    takeGoods(world, player, item, quantity);
}

} // namespace corvane::server
