/*
 * Runs rentals from the offer to the end of the lease. The lease holds the property from the offer
 * on, and both running out and cancelling go through end(), which gives it back to the owner. A
 * Lease is a snapshot: its methods change the table and the players but not the object, which is
 * out of date afterwards.
 */
#include "server/economy/Lease.h"

#include "server/core/Plural.h"
#include "server/core/World.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"

#include <algorithm>

namespace corvane::server {

Lease Lease::find(World& world, Id id) {
    const auto found = fromRows(world.db.rows("SELECT * FROM leases WHERE id = ?", id));
    require(!found.empty(), "Too late: that lease is gone.");
    return found.front();
}

std::vector<Lease> Lease::fromRows(const Value& rows) {
    std::vector<Lease> leases;
    for (const Value& row : rows.items()) {
        const auto whole = [&](std::string_view column) { return row[column].toInt64(); };
        // The values must follow the order of the fields in Lease. Two swapped numbers would still
        // compile.
        leases.push_back({whole("id"), whole("owner"), itemById(whole("item")), whole("rent"), whole("days"),
                          whole("tenant"), whole("until")});
    }
    return leases;
}

void Lease::offer(World& world, const Player& owner, const Item& property, Int rent, Int days) {
    world.db.run("INSERT INTO leases (owner, item, rent, days, listed) VALUES (?, ?, ?, ?, ?)", owner.id, property.id,
                 rent, days, world.now);
}

void Lease::endExpired(World& world) {
    // An offer has no tenant to look up, so it must not match: its `until` has to be NULL in the
    // table, as a 0 would be found. The rows are read in full before the loop deletes them.
    for (const Lease& lease : fromRows(world.db.rows("SELECT * FROM leases WHERE until <= ?", world.now))) {
        const Player& tenant = world.players.get(lease.tenant);
        world.addEvent(tenant, "Your lease on the " + lease.property.name + " has run out.");
        world.addEvent(world.players.get(lease.owner),
                       tenant.name + " has handed back the keys to your " + lease.property.name + ".");
        lease.end(world);
    }
}

std::string Lease::termsText(Int rent, Int days) {
    return counted(days, "day") + " for " + moneyText(rent);
}

void Lease::sign(World& world, Player& newTenant) const {
    // Comes before the next check, which would tell the tenant that somebody else has the keys.
    require(tenant != newTenant.id, "You already rent the " + property.name + ".");
    require(tenant == 0, "Too late: somebody else has the keys.");
    require(newTenant.id != owner, "That is your own property.");
    Player& landlord = world.players.get(owner);
    newTenant.cash.moveTo(landlord.cash, rent);
    // The term counts from the signing, however long the offer stood.
    world.db.run("UPDATE leases SET tenant = ?, until = ? WHERE id = ?", newTenant.id, world.now + days * DAY, id);
    world.addEvent(landlord, newTenant.name + " rented your " + property.name + ": " + termsText(rent, days) + ".");
}

Int Lease::cancel(World& world) const {
    end(world);
    if (tenant == 0)
        return 0;
    // By the hour, which keeps the product within range; an hour that has begun is paid back too.
    const Int hoursLeft = std::min(until - world.now + HOUR - 1, days * DAY) / HOUR;
    // Rounded down, in the owner's favor. With rent 500 for 7 days and 3 days and 30 minutes left,
    // 73 of 168 hours are paid back: 217.
    const Int refund = rent * hoursLeft / (days * DAY / HOUR);
    Player& landlord = world.players.get(owner);
    Player& evicted = world.players.get(tenant);
    require(refund <= landlord.cash.amount(), "You need " + moneyText(refund) + " on hand to pay your tenant back.");
    landlord.cash.moveTo(evicted.cash, refund);
    world.addEvent(evicted, landlord.name + " ended your lease on the " + property.name + " and paid back " +
                                moneyText(refund) + ".");
    return refund;
}

void Lease::end(World& world) const {
    world.db.run("DELETE FROM leases WHERE id = ?", id);
    giveGoods(world, world.players.get(owner), property);
    // Passing the id moves the tenant out only if they still live there by this lease; another
    // home they have since taken stays in use.
    if (tenant != 0)
        unequip(world, world.players.get(tenant), property, id);
}

} // namespace corvane::server
