/*
 * Sells catalogue items at fixed prices from a stock that does not run down, for cash or for
 * diamonds. The currency is passed through the shared helpers, so the handlers differ just in
 * which currency and which types they choose. Listing and buying both ask priceIn(), which keeps
 * the price shown and the price charged the same. A purchase charges the purse, adds the item to
 * the player's goods and tells them how to use it.
 */
#include "server/core/Call.h"
#include "server/economy/Goods.h"
#include "server/economy/Methods.h"

// Those who never run out: the general store and the realtor, who take cash, and the Don, who takes diamonds.
namespace corvane::server {
namespace {

// An item has a separate price for each currency, and 0 means that it is not sold for that one.
// Both shelf() and buy() rely on this.
Int priceIn(Currency currency, const Item& item) {
    return currency == Currency::Cash ? item.price : item.diamonds;
}

// Items keep the order of the catalogue. Each record gets its price in the currency of this shelf
// under "buy", so the same item may carry different prices in different shops.
Value shelf(const World& world, Currency currency, ItemType type) {
    Value records = Value::list();
    for (const Item& item : allItems()) {
        if (item.type != type || priceIn(currency, item) == 0)
            continue;
        const Value record = itemRecord(world, item);
        record.set("buy", priceIn(currency, item));
        records.push(record);
    }
    return records;
}

// Property is not among these categories, as getProperties() shows it in a reply of its own. A
// category with nothing for sale is still present, with an empty list.
Value shelves(const World& world, Currency currency) {
    Value categories = Value::record();
    for (const ItemType type : {ItemType::Usable, ItemType::Weapon, ItemType::Armor})
        categories.set(categoryName(type), shelf(world, currency, type));
    return categories;
}

/// Nothing in the inventory says that its pictures can be tapped.
std::string_view howToUse(const Item& item) {
    if (item.type == ItemType::Usable)
        return "Tap it in your inventory to use it.";
    // Weapons and armor share the last wording.
    return item.type == ItemType::Property ? "Tap it in your inventory to move in."
                                           : "Tap it in your inventory to equip it.";
}

Value buy(Call& call, Currency currency, const Item& item) {
    const Int price = priceIn(currency, item);
    // The id comes from the caller and may name an item that is on no shelf. Without this check,
    // an item priced at 0 in this currency would be given away for nothing.
    require(price > 0, "That isn't sold here.");
    // Payment comes before the goods are handed over, from the purse that matches the currency of
    // the price.
    call.me().purse(currency).take(price);
    giveGoods(call, call.me(), item);
    // A usable keeps its remark for when it is used.
    const std::string remark = item.type == ItemType::Usable ? "" : " " + item.quip;
    return message("You bought the " + item.name + " for " + moneyText(price, currency) + "." + remark + "\n\n" +
                   std::string(howToUse(item)));
}

Value getStoreItems(Call& call) {
    return Value::record({{"store", shelves(call, Currency::Cash)}});
}

Value getDonItems(Call& call) {
    return Value::record({{"don", shelves(call, Currency::Diamonds)}});
}

Value getProperties(Call& call) {
    return Value::record({{"properties", shelf(call, Currency::Cash, ItemType::Property)}});
}

Value buyStoreItem(Call& call, ItemType type, Id id) {
    return buy(call, Currency::Cash, itemById(type, id));
}

Value buyDonItem(Call& call, ItemType type, Id id) {
    return buy(call, Currency::Diamonds, itemById(type, id));
}

// Property is bought like any cash item. Fixing the type here means that the call needs nothing
// but an id.
Value buyProperty(Call& call, Id id) {
    return buyStoreItem(call, ItemType::Property, id);
}

} // namespace

std::vector<Method> storeMethods() {
    return {
        {"Mobile.getStoreItems", Access::Session, getStoreItems},
        {"Mobile.getDonItems", Access::Session, getDonItems},
        {"Mobile.getProperties", Access::Session, getProperties},
        {"Mobile.buyStoreItem", Access::Session, buyStoreItem},
        {"Mobile.buyDonItem", Access::Session, buyDonItem},
        {"Mobile.buyProperty", Access::Session, buyProperty},
    };
}

} // namespace corvane::server
