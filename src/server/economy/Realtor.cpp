/*
 * Lets players rent their properties to one another and move into homes that they own or rent. A
 * row of leases begins as an offer without a tenant, becomes a lease when somebody signs it, and
 * can be cancelled by its owner in either state. Lease carries out those changes, while the
 * handlers check who is asking and word the replies. Renting a home does not move the tenant in:
 * moveIn() is a separate call, which sets the home as equipment.
 */
#include "server/core/Call.h"
#include "server/core/Plural.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"
#include "server/economy/Inventory.h"
#include "server/economy/Lease.h"
#include "server/economy/Methods.h"

namespace corvane::server {
namespace {

// A lease of exactly this many days is still accepted.
constexpr Int LONGEST_LEASE_DAYS = 365;

// The quantity is a constant because a lease covers one property, and it gives an offer the same
// field that a market listing has. Leases that already have a tenant are left out.
Value offerRecords(World& world, Id property, Int days) {
    return world.db.rows(R"(SELECT leases.id, 1 AS quantity, rent, name, owner AS userid
                            FROM leases JOIN players ON players.id = owner
                            WHERE item = ? AND days = ? AND tenant IS NULL ORDER BY rent, leases.id)",
                         property, days);
}

/// An offer's tile shows no term, so any but the usual one stands in the title of a group of its own.
Value offerGroup(World& world, const Item& property, Int days) {
    Value group = itemRecord(world, property);
    // A property called Cabin that is offered for an unusual 3 days gets a group titled "Cabin, 3
    // days", while offers for the usual term keep the plain name.
    if (days != Lease::USUAL_DAYS)
        group.set("name", property.name + ", " + counted(days, "day"));
    group.set("listings", offerRecords(world, property.id, days));
    return group;
}

Value getRentalProperties(Call& call) {
    const Value groups = Value::list();
    // Each pair of property and term becomes one group, so the same property offered for two
    // different terms appears twice. The order keeps those groups next to each other.
    const Value terms = call.db.rows("SELECT DISTINCT item, days FROM leases WHERE tenant IS NULL ORDER BY item, days");
    for (const Value& term : terms.items())
        groups.push(offerGroup(call, itemById(term["item"].toInt64()), term["days"].toInt64()));
    return Value::record({{"rentals", groups}});
}

Value leaseProperty(Call& call, Id id, Amount quantity, Amount rent, Amount days) {
    // The call carries a quantity, but a lease has nowhere to store one, so anything other than 1
    // has to be refused.
    require(quantity.value == 1, "Properties are rented out one at a time.");
    require(days.value <= LONGEST_LEASE_DAYS, "No lease runs longer than " + counted(LONGEST_LEASE_DAYS, "day") + ".");
    const Item& property = itemById(ItemType::Property, id);
    // The property leaves the owner's goods before the offer opens, so while it is offered or let
    // it is represented by the lease.
    partWithGoods(call, call.me(), property, 1);
    Lease::offer(call, call.me(), property, rent.value, days.value);
    return messageWithInventory(call, ItemType::Property,
                                "Your " + property.name +
                                    " is up for rent: " + Lease::termsText(rent.value, days.value) + ".");
}

Value rentProperty(Call& call, Id id) {
    // The lease is read before it is signed, and the message needs just its property, rent and
    // days, which describe the offer as the tenant saw it.
    const Lease lease = Lease::find(call, id);
    lease.sign(call, call.me());
    return message("You rented the " + lease.property.name + ": " + Lease::termsText(lease.rent, lease.days) +
                   ". Move in from your inventory.");
}

Value cancelLease(Call& call, Id id) {
    const Lease lease = Lease::find(call, id);
    require(lease.owner == call.me().id, "That property isn't yours.");
    // An offer that nobody took and a lease with a tenant both end here. The refund decides the
    // wording: at 0 the sentence about the tenant is left out.
    const Int refund = lease.cancel(call);
    const std::string refundText = refund > 0 ? " Your tenant got " + moneyText(refund) + " back." : "";
    return messageWithInventory(call, ItemType::Property,
                                "The " + lease.property.name + " is all yours again." + refundText);
}

// The last argument of equip() tells the two kinds of home apart: 0 for one that the player owns,
// otherwise the id of the lease.
Value moveInto(Call& call, const Item& property, Id lease) {
    equip(call, call.me(), property, lease);
    return messageWithInventory(call, ItemType::Property,
                                "You live in the " + property.name + " now. " + property.quip);
}

// The meaning of the id depends on the subtype. For "owned" it is a property in the catalogue, and
// for "rented" it is a lease, which must have the caller as its tenant. A subtype that is neither
// of these is refused, even to the tenant.
Value moveIn(Call& call, const std::string& subtype, Id id) {
    if (subtype == "owned")
        return moveInto(call, itemById(ItemType::Property, id), 0);
    const Lease lease = Lease::find(call, id);
    require(subtype == "rented" && lease.tenant == call.me().id, "You don't have the keys to that place.");
    return moveInto(call, lease.property, lease.id);
}

} // namespace

std::vector<Method> realtorMethods() {
    return {
        {"Mobile.getRentalProperties", Access::Session, getRentalProperties},
        {"Mobile.leaseProperty", Access::Session, leaseProperty},
        {"Mobile.rentProperty", Access::Session, rentProperty},
        {"Mobile.cancelLease", Access::Session, cancelLease},
        {"Mobile.moveIn", Access::Session, moveIn},
    };
}

} // namespace corvane::server
