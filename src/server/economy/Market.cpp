/*
 * Lets players trade goods and diamonds with one another through the listings table. Browsing goes
 * from a category to its items, then to the listings of one item. Selling moves goods from the
 * seller into a listing, and buying or cancelling starts from a listing's id and leaves the
 * exchange itself to Listing. The handlers keep no state between calls, and marketMethods() ties
 * them to the names that clients call.
 */
#include "server/core/Call.h"
#include "server/economy/Goods.h"
#include "server/economy/Inventory.h"
#include "server/economy/Listing.h"
#include "server/economy/Methods.h"

namespace corvane::server {
namespace {

// The count is tested before a new listing opens, so a seller with 49 may open a 50th and is then
// refused until one is gone.
constexpr Int MOST_LISTINGS = 50;

// Equal prices fall back to the id, so the listing opened first is shown first. The join supplies
// the seller's name for each row.
Value listingRecords(World& world, Id item) {
    return world.db.rows(R"(SELECT listings.id, quantity, price, name, seller AS userid
                            FROM listings JOIN players ON players.id = seller
                            WHERE item = ? ORDER BY price, listings.id)",
                         item);
}

// The table knows items but not their types, so one query groups the listings by item and the
// catalogue sorts out the type afterwards. Listings at 40, 50 and 60 give num_listings 3 and
// cheapest 40, whatever quantity each one holds. An item that nobody sells gets no row.
Value marketRows(World& world, ItemType type) {
    Value rows = Value::list();
    // Diamonds are left out here because getMarketItems lists them directly instead of through the
    // catalogue.
    const Value totals = world.db.rows(
        "SELECT item, count(*) AS count, min(price) AS cheapest FROM listings WHERE item != ? GROUP BY item",
        Listing::DIAMONDS);
    for (const Value& total : totals.items()) {
        const Item& item = itemById(total["item"].toInt64());
        if (item.type != type)
            continue;
        const Value row = itemRecord(world, item);
        row.set("num_listings", total["count"]);
        row.set("cheapest", total["cheapest"]);
        rows.push(row);
    }
    return rows;
}

// The id alone finds the row, but the type that the caller names must agree with it, or the call
// ends before anything is bought or withdrawn.
Listing findListing(World& world, const std::string& type, Id id) {
    const Listing listing = Listing::find(world, id);
    require(listing.type() == type, "That listing is for something else.");
    return listing;
}

// Diamonds are a single good, so their category skips the step of choosing an item and returns the
// listings at once. The reply files the list under the same category name that was asked for.
Value getMarketItems(Call& call, const std::string& category) {
    const Value list =
        category == "diamonds" ? listingRecords(call, Listing::DIAMONDS) : marketRows(call, typeOfCategory(category));
    return Value::record({{"market", Value::record({{category, list}})}});
}

Value getMarketItemListings(Call& call, ItemType type, Id id) {
    const Value entry = itemRecord(call, itemById(type, id));
    entry.set("itemid", id);
    entry.set("listings", listingRecords(call, id));
    return Value::record({{"market", Value::record({{"item", entry}})}});
}

Value createMarketAuction(Call& call, ItemType type, Id id, Amount quantity, Amount price) {
    require(type != ItemType::Property,
            "The open market doesn't deal in property. Sell it to the vendor or rent it out.");
    require(call.db.integer("SELECT count(*) FROM listings WHERE seller = ?", call.me().id) < MOST_LISTINGS,
            "You have too many listings. Cancel one first.");
    const Item& item = itemById(type, id);
    // The goods are taken from the seller before the listing opens, since from then on the listing
    // is what holds them.
    partWithGoods(call, call.me(), item, quantity.value);
    Listing::open(call, call.me(), id, quantity.value, price.value);
    return messageWithInventory(
        call, type, "You listed " + goodsText(item, quantity.value) + " at " + moneyText(price.value) + " each.");
}

Value buyMarketItem(Call& call, const std::string& type, Id id, Amount quantity) {
    const Listing listing = findListing(call, type, id);
    // A buyer may name a quantity of their own, and sell() returns what that came to. The listing
    // was read before the sale, so its seller and text still serve for the message.
    const Int total = listing.sell(call, call.me(), quantity.value);
    return message("You bought " + listing.text(quantity.value) + " from " + call.players.get(listing.seller).name +
                   " for " + moneyText(total) + ".");
}

Value cancelMarketAuction(Call& call, const std::string& type, Id id) {
    // This copy of the listing outlives the row, so its quantity can still be told after cancel().
    const Listing listing = findListing(call, type, id);
    require(listing.seller == call.me().id, "That listing isn't yours.");
    listing.cancel(call);
    return message("You took " + listing.text(listing.quantity) + " off the market.");
}

} // namespace

std::vector<Method> marketMethods() {
    return {
        {"Mobile.getMarketItems", Access::Session, getMarketItems},
        {"Mobile.getMarketItemListings", Access::Session, getMarketItemListings},
        {"Mobile.createMarketAuction", Access::Session, createMarketAuction},
        {"Mobile.buyMarketItem", Access::Session, buyMarketItem},
        {"Mobile.cancelMarketAuction", Access::Session, cancelMarketAuction},
    };
}

} // namespace corvane::server
