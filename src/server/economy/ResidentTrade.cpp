/*
 * Keeps the market moving with residents, who are players marked as such in the database.
 * letResidentsTrade() claims a round in market_round, and a Round then buys players' cheap
 * listings, rents their cheap offers and refills the residents' own listings and offers. The steps
 * of a round share its dice and the list of resident ids. outfitResidents() stands apart from the
 * rounds and gives residents gear and a home by level.
 */
#include "server/economy/ResidentTrade.h"

#include "server/core/Content.h"
#include "server/core/World.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"
#include "server/economy/Lease.h"
#include "server/economy/Listing.h"

#include <algorithm>

namespace corvane::server {
namespace {

// This is both the least time between rounds and the least age of a player's offer before
// residents take it, which leaves other players a chance at it first.
constexpr Time ROUND_PERIOD = 5 * MINUTE;
// Residents' listings and untaken offers of this age are deleted and replaced, so their goods and
// prices change over time.
constexpr Time SHELF_LIFE = 12 * HOUR;

// Percentages of a thing's worth. Residents pay less than any of them asks, so nobody gets rich by going between them.
constexpr Int HIGHEST_BID = 80;
// For a thing worth 1,000, residents pay at most 800 and ask from 850 to 1,250. The lowest ask
// must stay above the highest bid, or buying from one resident to sell to another would pay.
constexpr Int LOWEST_ASK = 85;
constexpr Int HIGHEST_ASK = 125;

constexpr Int DAYS_OF_RENT_TO_BUY = 100;
// This caps the days that a resident counts when judging a rent, not the length of the lease they
// may sign.
constexpr Int LONGEST_STAY_DAYS = 30;

// What a resident spends, times the cube of their level.
constexpr Int GEAR_BUDGET = 12;
constexpr Int HOME_BUDGET = 250;

// Multiplying before dividing keeps the fraction of a day's rent: for a property worth 150, 7 days
// come to 1,050 / 100 = 10, whereas 7 times a rounded daily rent of 1 would be 7.
Int fairRent(const Item& property, Int days) {
    return property.worth * days / DAYS_OF_RENT_TO_BUY;
}

// The limit is rounded down, so for a worth of 99 it is 7,920 / 100 = 79, and a price of 79 still
// counts as a bargain.
bool isBargain(Int price, Int worth) {
    return price <= worth * HIGHEST_BID / 100;
}

// Picks the most valuable item of the type within the budget, and of equals the one that comes
// first in the catalogue. The budget guides the choice and is not charged to the resident. If
// nothing fits, the resident is left as they are.
void outfit(World& world, Player& resident, ItemType type, Int budget) {
    const Item* best = nullptr;
    for (const Item& item : allItems())
        if (item.type == type && item.worth <= budget && (!best || item.worth > best->worth))
            best = &item;
    if (!best)
        return;
    giveGoods(world, resident, *best);
    equip(world, resident, *best);
}

/// One visit of the residents to the market. It has dice of its own, so that it changes no player's luck.
class Round {
public:
    // The seed is the world's time, so a round's draws follow from when it runs and from what is
    // in the market.
    explicit Round(World& world)
        : _world(world), _dice(static_cast<std::uint64_t>(world.now)),
          _residents(world.db.integers("SELECT id FROM players WHERE resident")) {}

    // The ids are collected before the loop starts, because sales change the table that they come
    // from. Residents' own listings are excluded, so they do not trade among themselves.
    void buyBargains() {
        for (const Id id : _world.db.integers("SELECT listings.id FROM listings JOIN players ON players.id = seller "
                                              "WHERE NOT resident AND listed <= ?",
                                              _world.now - ROUND_PERIOD)) {
            const Listing listing = Listing::find(_world, id);
            // The quantity is compared with a quotient so that the product below cannot exceed
            // MAX_AMOUNT. At a price of 300, a listing of more than MAX_AMOUNT / 300 pieces is
            // passed over.
            if (!isBargain(listing.price, itemById(listing.item).worth) ||
                listing.quantity > MAX_AMOUNT / listing.price)
                continue;
            // A resident buys the whole listing or nothing. The money is drawn for this one
            // purchase, so the sale follows at once.
            if (Player* buyer = residentWith(listing.price * listing.quantity))
                listing.sell(_world, *buyer, listing.quantity);
        }
    }

    void rentBargains() {
        const Value offers = _world.db.rows("SELECT leases.* FROM leases JOIN players ON players.id = owner WHERE NOT "
                                            "resident AND tenant IS NULL AND listed <= ?",
                                            _world.now - ROUND_PERIOD);
        for (const Lease& lease : Lease::fromRows(offers))
            if (isBargain(lease.rent, fairRent(lease.property, std::min(lease.days, LONGEST_STAY_DAYS))))
                if (Player* tenant = residentWith(lease.rent))
                    lease.sign(_world, *tenant);
    }

    void renewListings() {
        // Residents' listings are opened without taking goods from anyone, so deleting the rows is
        // enough and nothing has to be handed back. It must come before the count below, so that
        // the gaps it leaves are filled in the same round.
        _world.db.run("DELETE FROM listings WHERE listed <= ? AND seller IN (SELECT id FROM players WHERE resident)",
                      _world.now - SHELF_LIFE);
        const auto listed =
            _world.db.integers("SELECT item FROM listings JOIN players ON players.id = seller WHERE resident");
        for (const auto& [category, plan] : content("economy")["resident_listings"].members()) {
            const auto wares =
                category == "diamonds" ? std::vector{Listing::DIAMONDS} : waresOf(typeOfCategory(category));
            // The list holds an item once for each of its listings, so this counts listings and
            // not different items. With a planned count of 5 and 3 still up, the loop adds 2; if
            // the plan is already met, it adds none.
            Int count = std::ranges::count_if(listed, [&](Id item) { return std::ranges::count(wares, item) > 0; });
            for (; count < plan["count"].toInt64(); ++count)
                list(anyOf(wares), _dice.between(1, plan["most"].toInt64()));
        }
    }

    void renewOffers() {
        _world.db.run("DELETE FROM leases WHERE tenant IS NULL AND listed <= ? AND owner IN (SELECT id FROM players "
                      "WHERE resident)",
                      _world.now - SHELF_LIFE);
        const auto properties = waresOf(ItemType::Property);
        // Leases with a tenant are neither deleted above nor counted here, so the target applies
        // to offers that are still open.
        Int count = _world.db.integer(
            "SELECT count(*) FROM leases JOIN players ON players.id = owner WHERE resident AND tenant IS NULL");
        for (; count < content("economy")["resident_offers"].toInt64(); ++count) {
            const Item& property = itemById(anyOf(properties));
            const Int rent = askingPrice(fairRent(property, Lease::USUAL_DAYS));
            Lease::offer(_world, anyResident(), property, rent, Lease::USUAL_DAYS);
        }
    }

private:
    // Bound items are left out of what residents put up for sale or rent.
    static std::vector<Id> waresOf(ItemType type) {
        std::vector<Id> ids;
        for (const Item& item : allItems())
            if (item.type == type && !item.isBound)
                ids.push_back(item.id);
        return ids;
    }

    // Both ends of the range can be drawn, hence the 1 taken off the size. The list must not be
    // empty, or the range would run from 0 to -1.
    Id anyOf(const std::vector<Id>& ids) { return *(ids.begin() + _dice.between(0, std::ssize(ids) - 1)); }
    Player& anyResident() { return _world.players.get(anyOf(_residents)); }
    // A worth of 200 gives a price from 170 to 250.
    Int askingPrice(Int worth) { return worth * _dice.between(LOWEST_ASK, HIGHEST_ASK) / 100; }

    void list(Id item, Int quantity) {
        // Diamonds take their worth from a constant, as they are not valued through the catalogue.
        const Int price = askingPrice(item == Listing::DIAMONDS ? DIAMOND_WORTH : itemById(item).worth);
        Listing::open(_world, anyResident(), item, quantity, price);
    }

    /// Somebody who has just drawn this sum from the bank, or null if nobody can.
    Player* residentWith(Int cash) {
        // The query reads balances from the database, while purchases change the players in
        // memory. Saving first makes it see what residents have already spent in this round.
        _world.players.save();
        const auto wealthy = _world.db.integers("SELECT id FROM players WHERE resident AND cash_in_bank >= ?", cash);
        if (wealthy.empty())
            return nullptr;
        Player& resident = _world.players.get(anyOf(wealthy));
        // The whole sum moves from the bank to the purse, so that the purchase that follows can be
        // paid in cash.
        resident.cashInBank.moveTo(resident.cash, cash);
        return &resident;
    }

    World& _world;
    Dice _dice;
    std::vector<Id> _residents;
};

} // namespace

void outfitResidents(World& world) {
    for (const Id id : world.db.integers("SELECT id FROM players WHERE resident")) {
        Player& resident = world.players.get(id);
        // The cube makes budgets climb steeply: at level 5 it is 125, which allows 1,500 for the
        // weapon, as much again for the armor, and 31,250 for the home.
        const Int standing = resident.level * resident.level * resident.level;
        outfit(world, resident, ItemType::Weapon, GEAR_BUDGET * standing);
        outfit(world, resident, ItemType::Armor, GEAR_BUDGET * standing);
        outfit(world, resident, ItemType::Property, HOME_BUDGET * standing);
    }
}

void letResidentsTrade(World& world) {
    // One statement both tests whether a round is due and records it, and no changed row means
    // that it is too early. The difference is taken without its sign, so a stored time far ahead
    // of the clock, as after the clock was set back, does not hold up trade until the clock
    // catches up.
    if (world.db.run("UPDATE market_round SET time = ?1 WHERE abs(?1 - time) >= ?2", world.now, ROUND_PERIOD) == 0)
        return;
    Round round(world);
    round.buyBargains();
    round.rentBargains();
    round.renewListings();
    round.renewOffers();
}

} // namespace corvane::server
