/*
 * Answers the calls with which players look through their goods, use, equip, sell or give them
 * away. Using, equipping and selling reply through messageWithInventory(), which reads the goods
 * of that type again after the change. Owned goods are listed from the player's counts, while
 * leased properties come from `leases`, as they are in nobody's goods during the lease.
 */
#include "server/economy/Inventory.h"

#include "platform/data/Text.h"
#include "server/core/Call.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"
#include "server/economy/Lease.h"
#include "server/economy/Methods.h"
#include "server/economy/Usables.h"

namespace corvane::server {
namespace {

bool usesOwn(Call& call, const Item& item) {
    // A player can own a property and rent another of the same kind. equipped() gives the same
    // item for both, so the lease decides whether it is the owned one they live in.
    const bool isRentedHome = item.type == ItemType::Property && homeLease(call, call.me()) != 0;
    // Comparing addresses is enough, because both sides refer to the one list behind allItems().
    return equipped(call, call.me(), item.type) == &item && !isRentedHome;
}

Value ownedRecords(Call& call, ItemType type) {
    Value records = Value::list();
    for (const auto& [item, quantity] : goodsOf(call, call.me(), type)) {
        const Value record = itemRecord(call, item, quantity);
        record.set("sell", item.vendorPrice);
        record.set("bound", item.isBound ? 1 : 0);
        record.set(type == ItemType::Property ? "living_in" : "equipped", usesOwn(call, item) ? 1 : 0);
        records.push(record);
    }
    return records;
}

/// These go by the id of the lease, not of the property.
Value leaseRecords(Call& call, const Value& rows) {
    Value records = Value::list();
    for (const Lease& lease : Lease::fromRows(rows)) {
        const Value record = itemRecord(call, lease.property, 1);
        // Replaces the item's id that itemRecord() set, since two leases on the same kind of
        // property would otherwise look alike.
        record.set("id", lease.id);
        record.set("living_in", lease.id == homeLease(call, call.me()) ? 1 : 0);
        // A property that is still on offer has neither a tenant to look up nor an end to show.
        if (lease.tenant != 0) {
            record.set("tenant", call.players.get(lease.tenant).name);
            record.set("expires", lease.until);
        }
        records.push(record);
    }
    return records;
}

/// The three groups, or an empty list for a player who has nothing in any.
Value propertyGroups(Call& call) {
    const Value owned = ownedRecords(call, ItemType::Property);
    const Value rented = leaseRecords(call, call.db.rows("SELECT * FROM leases WHERE tenant = ?", call.me().id));
    // This takes in properties on offer as well as let ones, since both have left the owner's
    // goods.
    const Value rentedOut = leaseRecords(call, call.db.rows("SELECT * FROM leases WHERE owner = ?", call.me().id));
    if (owned.size() + rented.size() + rentedOut.size() == 0)
        return Value::list();
    return Value::record({{"owned", owned}, {"rented", rented}, {"rentedOut", rentedOut}});
}

Value inventory(Call& call, ItemType type) {
    const Value goods = type == ItemType::Property ? propertyGroups(call) : ownedRecords(call, type);
    return Value::record({{std::string(categoryName(type)), goods}});
}

Value getInventory(Call& call, const std::string& category) {
    return Value::record({{"inventory", inventory(call, typeOfCategory(category))}});
}

Value useItem(Call& call, Id id) {
    // consume() runs as an argument, so before messageWithInventory() reads the goods, and the
    // reply shows what is left after use.
    return messageWithInventory(call, ItemType::Usable, consume(call, call.me(), itemById(ItemType::Usable, id)));
}

Value equipItem(Call& call, ItemType type, Id id) {
    // equip() checks ownership but not the type, so without this a usable or a resource could get
    // a row in `equipment`.
    require(type == ItemType::Weapon || type == ItemType::Armor, "Only weapons and armor can be equipped.");
    const Item& item = itemById(type, id);
    // Worked out before equip(), after which usesOwn() would be true either way. If the player
    // doesn't own the item, equip() throws and this text is not sent.
    const std::string text =
        usesOwn(call, item) ? "The " + item.name + " is already equipped." : "You equipped the " + item.name + ".";
    equip(call, call.me(), item);
    return messageWithInventory(call, type, text);
}

Value sellItem(Call& call, ItemType type, Id id, Amount quantity) {
    const Item& item = itemById(type, id);
    require(item.vendorPrice > 0, "The vendor won't touch that. Try the open market.");
    // Comes before the payment, as it throws for bound goods or too few of them, and then no cash
    // is added.
    partWithGoods(call, call.me(), item, quantity.value);
    const Int total = totalPrice(item.vendorPrice, quantity.value);
    call.me().cash.add(total);
    return messageWithInventory(call, type,
                                "You sold " + goodsText(item, quantity.value) + " for " + moneyText(total) + ".");
}

/// Tells what was handed over.
std::string handOver(Call& call, Player& recipient, const Value& type, Int quantity, std::optional<Id> id) {
    // The type is still a raw Value because it can name either a currency or a kind of item, and
    // each is read by its own readArgument().
    if (type == "cash" || type == "diamonds") {
        const auto currency = readArgument<Currency>(type);
        call.me().purse(currency).moveTo(recipient.purse(currency), quantity);
        return moneyText(quantity, currency);
    }
    // The id is needed only for goods. A missing one is looked up as 0, which equipped() and
    // Listing both keep apart from the ids of items.
    const Item& item = itemById(readArgument<ItemType>(type), id.value_or(0));
    // Taking comes first, so that a refusal leaves the recipient without goods that the sender
    // didn't have or may not pass on.
    partWithGoods(call, call.me(), item, quantity);
    giveGoods(call, recipient, item, quantity);
    return goodsText(item, quantity);
}

Value giveUser(Call& call, const std::string& name, const Value& type, Amount quantity, std::optional<Id> id) {
    Player& recipient = call.players.named(text::trim(name));
    // Ids are compared, not the text that was sent, so the spelling of the name makes no
    // difference.
    require(recipient.id != call.me().id, "Generous, but it's yours already.");
    const std::string gift = handOver(call, recipient, type, quantity.value, id);
    call.addEvent(recipient, call.me().name + " sent you " + gift + ".");
    return message("You sent " + gift + " to " + recipient.name + ".");
}

} // namespace

Value messageWithInventory(Call& call, ItemType type, const std::string& text) {
    // The goods are read at this point, so a caller must have finished its changes before the
    // call.
    return Value::record({{"msg", text}, {"inventory", inventory(call, type)}});
}

std::vector<Method> inventoryMethods() {
    return {
        {"Mobile.getInventory", Access::Session, getInventory}, {"Mobile.useItem", Access::Session, useItem},
        {"Mobile.equipItem", Access::Session, equipItem},       {"Mobile.sellItem", Access::Session, sellItem},
        {"Mobile.giveUser", Access::Session, giveUser},
    };
}

} // namespace corvane::server
