/*
 * Sells goods and diamonds between players for cash. The listing holds what is on sale, so a
 * purchase and a cancellation both end in release(), which takes a count out of the row and gives
 * it to the buyer or back to the seller. The object keeps the quantity it was read with.
 */
#include "server/economy/Listing.h"

#include "server/core/World.h"
#include "server/economy/Goods.h"

namespace corvane::server {

Listing Listing::find(World& world, Id id) {
    const Value row = world.db.row("SELECT * FROM listings WHERE id = ?", id);
    require(row.isRecord(), "Too late: that listing is gone.");
    return {id, row["seller"].toInt64(), row["item"].toInt64(), row["quantity"].toInt64(), row["price"].toInt64()};
}

void Listing::open(World& world, const Player& seller, Id item, Int quantity, Int price) {
    world.db.run("INSERT INTO listings (seller, item, quantity, price, listed) VALUES (?, ?, ?, ?, ?)", seller.id, item,
                 quantity, price, world.now);
}

std::string_view Listing::type() const {
    // Diamonds have to be told apart before itemById(), which looks only among items.
    return item == DIAMONDS ? "diamond" : typeName(itemById(item).type);
}

std::string Listing::text(Int count) const {
    return item == DIAMONDS ? moneyText(count, Currency::Diamonds) : goodsText(itemById(item), count);
}

Int Listing::sell(World& world, Player& buyer, Int count) const {
    require(buyer.id != seller, "That is your own listing.");
    // release() relies on this check: it treats a count above the quantity like the whole listing,
    // yet would hand out the full count.
    require(count <= quantity, "That listing is down to " + text(quantity) + ".");
    const Int total = totalPrice(price, count);
    Player& payee = world.players.get(seller);
    buyer.cash.moveTo(payee.cash, total);
    release(world, buyer, count);
    world.addEvent(payee, buyer.name + " bought " + text(count) + " from you on the open market for " +
                              moneyText(total) + ".");
    return total;
}

void Listing::cancel(World& world) const {
    release(world, world.players.get(seller), quantity);
}

void Listing::release(World& world, Player& recipient, Int count) const {
    // Buying 3 of 10 leaves 7 in the row; buying all 10 deletes it, so no empty listing stays.
    if (count < quantity)
        world.db.run("UPDATE listings SET quantity = quantity - ? WHERE id = ?", count, id);
    else
        world.db.run("DELETE FROM listings WHERE id = ?", id);
    if (item == DIAMONDS)
        recipient.diamonds.add(count);
    else
        giveGoods(world, recipient, itemById(item), count);
}

} // namespace corvane::server
