/*
 * Exercises buying, selling, gifts, banking, trading, leasing and the residents' market by sending
 * a player's calls and then comparing replies, purses and stored goods. Each test gets a fixture
 * with two newly signed-up players, Vito and Rosa. Requests go through the inherited helpers,
 * while some setups and checks work directly on the world inside a transaction. Expected money is
 * mostly written as a difference from the cash Vito had at sign-up, which serves for Rosa too
 * because both start with the same sum. Calls within a test build on the state left by earlier
 * ones, so their order matters.
 */
#include "server/ServerTest.h"
#include "server/core/PlayerRecords.h"
#include "server/economy/Buffs.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"

#include <set>

namespace corvane::server {
namespace {

Id idOf(std::string_view item) {
    return itemNamed(item).id;
}

class EconomyTest : public ServerTest {
protected:
    // The transaction's own callback returns nothing, so the result leaves through a captured
    // variable. Result must therefore be default-constructible, and it should be a value of its
    // own rather than a reference into the world. Callers name Result explicitly, since it can't
    // be deduced from a lambda passed as std::function.
    template <class Result>
    Result inWorld(Id id, const std::function<Result(World&, Player&)>& work) {
        Result result{};
        game->transact([&](World& world) { result = work(world, world.players.get(id)); });
        return result;
    }

    Int count(const Account& who, std::string_view item) {
        return inWorld<Int>(who.id, [&](World& world, Player& p) { return countGoods(world, p, itemNamed(item)); });
    }

    void grant(const Account& who, std::string_view item, Int quantity = 1) {
        game->transact([&](World& world) { giveGoods(world, world.players.get(who.id), itemNamed(item), quantity); });
    }

    Int cash(const Account& who) { return player(who.id).cash.amount(); }

    // Asks as the seller for the item's listings and picks the one bearing the seller's user id.
    // The result is undefined when the seller has none, which tests use to see that a listing was
    // sold. With several listings of one item by the same seller, this could not tell them apart.
    Value listingOf(const Account& seller, std::string_view name) {
        const Item& item = itemNamed(name);
        const Value entry =
            ask(seller, "getMarketItemListings", {typeName(item.type), item.id})["market"].items().at(0);
        return recordWith(entry["listings"], "userid", seller.id);
    }

    Value properties(const Account& who) { return ask(who, "getInventory", {"properties"})["inventory"]["properties"]; }

    /// Gives the id of Vito's new offer.
    Value offerShack(Int rent, Int days) {
        // Reads the id from the end of the rentedOut list, so it relies on a new offer being
        // placed last. The rent is for the whole term, not for a day.
        const Answer answer = ask(vito, "leaseProperty", {idOf("Dockside Shack"), 1, rent, days});
        return answer["inventory"]["properties"]["rentedOut"].items().back()["id"];
    }

    // Members are initialised in the order of declaration: startingCash reads Vito's purse and so
    // has to stay below his sign-up.
    Account vito = signUp("Vito");
    Account rosa = signUp("Rosa", "F");
    const Int startingCash = cash(vito);
};

TEST_F(EconomyTest, EveryItemHasAnIdAndAPictureOfItsOwnAndAWorth) {
    std::set<Id> ids;
    // The pictures of cash and diamonds are put in first, so an item that borrowed either would
    // fail to insert. They are also checked for existence along with the items' own.
    std::set<std::string> pictures{"items/cash", "items/diamond-large"};
    for (const Item& item : allItems()) {
        EXPECT_TRUE(ids.insert(item.id).second && pictures.insert(item.picture).second) << item.name;
        EXPECT_GT(item.worth, 1) << item.name;
    }
    for (const std::string& picture : pictures)
        EXPECT_TRUE(hasPicture("/images/" + picture + ".png")) << picture;
}

TEST_F(EconomyTest, EverythingOnAShelfCanBeBoughtAtItsPrice) {
    // Filling both purses leaves price as the only thing that changes them, so that no purchase
    // fails for lack of money.
    edit(vito.id, [](Player& p) {
        p.cash.add(MAX_AMOUNT);
        p.diamonds.add(MAX_AMOUNT);
    });
    const auto buyAll = [&](const Value& shelf, const std::string& method, Currency currency) {
        // An empty shelf would pass the loop below without a single check, hence the minimum size.
        EXPECT_GT(shelf.size(), 3U) << method;
        for (const Value& record : shelf.items()) {
            // Money and stock are read again before each purchase, so each record is judged alone,
            // even if the player already owned some of that item.
            const Int money = player(vito.id).purse(currency).amount();
            const Int owned = count(vito, record["name"].toText());
            // Properties are bought by id alone, while the other shelves need the type as well.
            ask(vito, method,
                method == "buyProperty" ? Value::List{record["id"]} : Value::List{record["type"], record["id"]});
            EXPECT_EQ(money - player(vito.id).purse(currency).amount(), record["buy"].toInt64());
            EXPECT_EQ(count(vito, record["name"].toText()), owned + 1);
        }
    };
    for (const char* category : {"usables", "weapons", "armor"}) {
        buyAll(ask(vito, "getStoreItems")["store"][category], "buyStoreItem", Currency::Cash);
        buyAll(ask(vito, "getDonItems")["don"][category], "buyDonItem", Currency::Diamonds);
    }
    buyAll(ask(vito, "getProperties")["properties"], "buyProperty", Currency::Cash);
}

// Every request here is to fail for its own reason, so the setup removes other reasons where it
// can. New players hold 5 Espressos, for example, which makes selling 6 just one too many, and
// startingCash + 1 is one dollar more than Vito has. The number 4294967297 is 2^32 + 1: cut to 32
// bits it would become 1 and pass for a valid quantity.
TEST_F(EconomyTest, BadRequestsAreRefused) {
    // Vito must own the case, or giving and auctioning it would be refused merely because he has
    // none.
    grant(vito, "Violin Case");
    const Id espresso = idOf("Espresso"), shack = idOf("Dockside Shack"), bound = idOf("Violin Case");
    const std::pair<std::string, Value::List> requests[] = {
        {"buyStoreItem", {"weapon", idOf("Drum Gun")}},
        {"buyStoreItem", {"weapon", idOf("Sword Cane")}},
        {"buyStoreItem", {"weapon", espresso}},
        {"buyDonItem", {"usable", espresso}},
        {"buyProperty", {espresso}},
        {"getInventory", {"skeletons"}},
        {"useItem", {idOf("Pocket Watch")}},
        {"useItem", {idOf("Fat Briefcase")}},
        {"equipItem", {"weapon", idOf("Crowbar")}},
        {"equipItem", {"usable", espresso}},
        {"sellItem", {"usable", espresso, 6}},
        {"sellItem", {"usable", espresso, -1}},
        {"sellItem", {"usable", espresso, 4294967297.0}},
        {"sellItem", {"resource", idOf("Lumber"), 1}},
        {"giveUser", {"Vito", "cash", 1}},
        {"giveUser", {"Nobody At All", "cash", 1}},
        {"giveUser", {"Rosa", "cash", 0.5}},
        {"giveUser", {"Rosa", "diamonds", 1e6}},
        {"giveUser", {"Rosa", "usable", 1}},
        {"giveUser", {"Rosa", "weapon", 1, bound}},
        {"createMarketAuction", {"weapon", bound, 1, 10}},
        {"createMarketAuction", {"property", shack, 1, 10}},
        {"createMarketAuction", {"usable", espresso, 1, 0}},
        {"buyMarketItem", {"usable", 999999, 1}},
        {"leaseProperty", {shack, 1, 100, 366}},
        {"leaseProperty", {idOf("Penthouse"), 1, 100, 7}},
        {"moveIn", {"owned", idOf("Penthouse")}},
        {"moveIn", {"rented", 1}},
        {"deposit", {"cash", startingCash + 1}},
        {"withdraw", {"cash", 1}},
    };
    for (const auto& [method, arguments] : requests)
        EXPECT_TRUE(refuses(vito, method, arguments)) << method << ' ' << Value::list(arguments).toText();
}

TEST_F(EconomyTest, AUsableIsUsedUpOnlyIfItHelps) {
    // At full energy and out of jail neither item has anything to do, so both must be refused.
    EXPECT_TRUE(refuses(vito, "useItem", {idOf("Cannoli")}));
    EXPECT_TRUE(refuses(vito, "useItem", {idOf("Visitor's Cake")}));
    // Now both items have an effect: Cannoli raises energy from 10 to 35, and the cake ends a jail
    // term that still has an hour to run.
    edit(vito.id, [&](Player& p) {
        p.energy.value = 10;
        p.jail = {now + HOUR, "Loitering"};
    });
    const Answer fed = ask(vito, "useItem", {idOf("Cannoli")});
    EXPECT_EQ(fed.user()["energy"], 35);
    EXPECT_EQ(recordWith(fed["inventory"]["usables"], "name", "Cannoli")["quantity"], 2);
    const Answer freed = ask(vito, "useItem", {idOf("Visitor's Cake")});
    EXPECT_EQ(freed.user()["jailed"], 0);
    // Using the last one removes the whole row from the inventory instead of leaving a quantity of
    // 0.
    EXPECT_TRUE(recordWith(freed["inventory"]["usables"], "name", "Visitor's Cake").isUndefined());
}

TEST_F(EconomyTest, NerveAndTurnsCannotBeBoughtBackWithoutEnd) {
    // Grants a new item and empties both gauges before each try, so a refusal can come neither
    // from a missing item nor from a full gauge. What remains is the wait between uses or, for the
    // judge, not being in jail.
    const auto works = [&](std::string_view item) {
        grant(vito, item);
        edit(vito.id, [](Player& p) { p.brave.value = p.turns.value = 0; });
        return !refuses(vito, "useItem", {idOf(item)});
    };
    EXPECT_TRUE(refuses(vito, "useItem", {idOf("Hip Flask")})) << "at full nerve, which must not start the wait";
    EXPECT_TRUE(works("Hip Flask"));
    // Whiskey is refused right after the Hip Flask, so the two share one wait. The Street Map then
    // works at once, which shows that turns have a wait separate from nerve.
    EXPECT_FALSE(works("Whiskey"));
    EXPECT_TRUE(works("Street Map"));
    EXPECT_FALSE(works("Street Map"));
    EXPECT_FALSE(works("Friendly Judge"));
    edit(vito.id, [&](Player& p) { p.jail = {now + HOUR, "Loitering"}; });
    EXPECT_TRUE(works("Friendly Judge"));
    // Ten minutes are enough for the wait on nerve to end.
    wait(10 * MINUTE);
    EXPECT_TRUE(works("Hip Flask"));
}

TEST_F(EconomyTest, BuffsAddUpInTimeGiveWayToStrongerOnesAndEnd) {
    const auto luck = [&] {
        return inWorld<double>(vito.id, [](World& world, Player& p) { return buffFactor(world, p, "luck"); });
    };
    grant(vito, "Loaded Dice", 2);
    grant(vito, "Gold Horseshoe");
    ask(vito, "useItem", {idOf("Loaded Dice")});
    const Value buff = ask(vito, "useItem", {idOf("Loaded Dice")}).user()["buffs"].at(0);
    // Despite its name, duration holds the moment the buff ends. Two Loaded Dice used at the same
    // moment add their times and together end an hour from now.
    EXPECT_EQ(buff["duration"], now + HOUR);
    EXPECT_TRUE(hasPicture(buff["image"].toText()));
    // The stronger Gold Horseshoe replaces the dice, after which the weaker dice are refused. The
    // factor is then exactly 1.3, with nothing of the dice multiplied in.
    ask(vito, "useItem", {idOf("Gold Horseshoe")});
    EXPECT_TRUE(refuses(vito, "useItem", {idOf("Loaded Dice")}));
    EXPECT_DOUBLE_EQ(luck(), 1.3);
    wait(4 * HOUR);
    EXPECT_DOUBLE_EQ(luck(), 1);
    EXPECT_EQ(ask(vito, "getProperties").user()["buffs"].size(), 0U);
}

TEST_F(EconomyTest, AWeaponStaysEquippedUntilTheLastOneIsGone) {
    const Id pin = idOf("Rolling Pin");
    // Equipping the Rolling Pin takes the Brass Knuckles off, since one weapon is in use at a
    // time.
    ask(vito, "equipItem", {"weapon", idOf("Brass Knuckles")});
    const Value weapons = ask(vito, "equipItem", {"weapon", pin})["inventory"]["weapons"];
    EXPECT_EQ(recordWith(weapons, "id", pin)["equipped"], 1);
    EXPECT_EQ(recordWith(weapons, "name", "Brass Knuckles")["equipped"], 0);
    // Vito starts with two Rolling Pins. Selling one leaves the other equipped with its bonus of
    // 3; giving that one away drops the bonus to 0, because the Brass Knuckles do not step back
    // in.
    ask(vito, "sellItem", {"weapon", pin, 1});
    EXPECT_EQ(cash(vito), startingCash + recordWith(weapons, "id", pin)["sell"].toInt64());
    EXPECT_EQ(inWorld<Int>(vito.id, attackBonus), 3);
    ask(vito, "giveUser", {"Rosa", "weapon", 1, pin});
    EXPECT_EQ(inWorld<Int>(vito.id, attackBonus), 0);
}

TEST_F(EconomyTest, GiftsArriveAndAreAnnounced) {
    // The name is matched without regard to case or surrounding spaces, and an undefined item id
    // is accepted for cash. The newest event comes first in the list.
    ask(vito, "giveUser", {" rosa ", "cash", 1500, Value()});
    EXPECT_EQ(events(rosa.id).front(), "Vito sent you $1,500.");
    EXPECT_EQ(cash(vito), startingCash - 1500);
    EXPECT_EQ(cash(rosa), startingCash + 1500);
    ask(vito, "giveUser", {"Rosa", "usable", 2, idOf("Espresso")});
    EXPECT_EQ(events(rosa.id).front(), "Vito sent you 2x Espresso.");
    EXPECT_EQ(count(vito, "Espresso"), 3);
    EXPECT_EQ(count(rosa, "Espresso"), 7);
}

TEST_F(EconomyTest, TheBankTakesItsFeeOfCashOnlyAndHalfOfThatFromVips) {
    // Premium time is ended first so that the full fee applies.
    edit(vito.id, [](Player& p) { p.premiumUntil = 0; });
    EXPECT_EQ(ask(vito, "deposit", {"cash", 1000}).user()["cash_in_bank"], 900);
    EXPECT_EQ(ask(vito, "deposit", {"diamonds", 100}).user()["diamonds_in_bank"], 100);
    grant(vito, "Signet Ring");
    ask(vito, "useItem", {idOf("Signet Ring")});
    // The ring halves the fee from 10% to 5%. The first 1,000 became 900 and this one becomes 950,
    // making 1,850 in the bank. Withdrawing is free, so Vito ends 2,000 - 1,850 = 150 short.
    EXPECT_EQ(ask(vito, "deposit", {"cash", 1000}).user()["cash_in_bank"], 1850);
    EXPECT_EQ(ask(vito, "withdraw", {"cash", 1850}).user()["cash"], startingCash - 150);
}

TEST_F(EconomyTest, TwoPlayersTradeAndGoodsAndMoneyAreConserved) {
    const Int lumber = count(vito, "Lumber");
    ask(vito, "createMarketAuction", {"resource", idOf("Lumber"), 50, 600});
    // Goods leave the seller when the auction is created, not when it sells, so they can't be sold
    // twice.
    EXPECT_EQ(count(vito, "Lumber"), lumber - 50);
    const Value id = listingOf(vito, "Lumber")["id"];

    EXPECT_TRUE(refuses(vito, "buyMarketItem", {"resource", id, 1}));
    EXPECT_TRUE(refuses(rosa, "buyMarketItem", {"weapon", id, 1}));
    // All 50 would cost $30,000, more than Rosa has, while the 30 she buys below cost $18,000.
    EXPECT_TRUE(refuses(rosa, "buyMarketItem", {"resource", id, 50})) << "too dear";
    EXPECT_TRUE(refuses(rosa, "cancelMarketAuction", {"resource", id}));
    ask(rosa, "buyMarketItem", {"resource", id, 30});
    EXPECT_EQ(events(vito.id).front(), "Rosa bought 30x Lumber from you on the open market for $18,000.");
    // The gift refills Rosa's purse so that the next refusal is about quantity: she asks for 21
    // and 20 are left.
    ask(vito, "giveUser", {"Rosa", "cash", 10'000});
    EXPECT_TRUE(refuses(rosa, "buyMarketItem", {"resource", id, 21})) << "too many";
    EXPECT_EQ(listingOf(vito, "Lumber")["quantity"], 20);

    ask(vito, "cancelMarketAuction", {"resource", id});
    EXPECT_TRUE(refuses(vito, "cancelMarketAuction", {"resource", id}));
    EXPECT_TRUE(refuses(rosa, "buyMarketItem", {"resource", id, 1}));
    // The 20 unsold return to Vito: 50 listed less 20 back is 30 gone, just what Rosa gained. He
    // received 18,000 and gave 10,000, which leaves him 8,000 up and her 8,000 down.
    EXPECT_EQ(count(vito, "Lumber"), lumber - 30);
    EXPECT_EQ(count(rosa, "Lumber"), lumber + 30);
    EXPECT_EQ(cash(vito), startingCash + 8000);
    EXPECT_EQ(cash(rosa), startingCash - 8000);
}

TEST_F(EconomyTest, LargePricesAreKeptAsTheyAre) {
    // The price is 2^32 + 1, which would shrink to 1 if any step on the way kept only 32 bits.
    ask(vito, "createMarketAuction", {"usable", idOf("Espresso"), 1, 4294967297.0});
    EXPECT_EQ(listingOf(vito, "Espresso")["price"], 4294967297.0);
}

TEST_F(EconomyTest, ATenantLivesInARentedHomeUntilTheLeaseRunsOut) {
    const Value id = offerShack(700, 7);
    const Value group = recordWith(ask(rosa, "getRentalProperties")["rentals"], "name", "Dockside Shack");
    EXPECT_EQ(recordWith(group["listings"], "name", "Vito")["id"], id);
    EXPECT_TRUE(refuses(vito, "rentProperty", {id}));
    ask(rosa, "rentProperty", {id});
    // The same taken offer gives different answers: the tenant hears that he already rents it,
    // anyone else that it is gone.
    EXPECT_EQ(call(rosa, "Mobile.rentProperty", {id}).error(), "You already rent the Dockside Shack.");
    EXPECT_EQ(call(vito, "Mobile.rentProperty", {id}).error(), "Too late: somebody else has the keys.");
    EXPECT_EQ(cash(rosa), startingCash - 700);
    EXPECT_EQ(cash(vito), startingCash + 700);
    EXPECT_EQ(properties(vito)["rentedOut"].at(0)["tenant"], "Rosa");

    EXPECT_EQ(ask(rosa, "moveIn", {"rented", id}).user()["will_max"], 110);
    EXPECT_EQ(properties(rosa)["rented"].at(0)["living_in"], 1);
    EXPECT_EQ(properties(rosa)["rented"].at(0)["expires"], now + 7 * DAY);
    EXPECT_EQ(properties(rosa)["owned"].at(0)["living_in"], 0);
    // Rosa sells both shacks she owns but lives in the rented one, so her maximum will stays at
    // 110.
    EXPECT_EQ(ask(rosa, "sellItem", {"property", idOf("Dockside Shack"), 2}).user()["will_max"], 110);

    // Waiting exactly the term shows that the lease ends at its expiry, not after it. Rosa then
    // has no home, her maximum will falls back to 100, and Vito's shack counts as his again.
    wait(7 * DAY);
    // With nothing owned or rented, the reply has a plain empty list here instead of a record with
    // empty parts.
    EXPECT_EQ(properties(rosa), Value::list());
    EXPECT_EQ(player(rosa.id).will.max, 100);
    EXPECT_EQ(count(vito, "Dockside Shack"), 2);
}

TEST_F(EconomyTest, AnOfferOfAnUnusualTermSaysSo) {
    const Value week = offerShack(500, 7);
    const Value night = offerShack(400, 1);
    const Value groups = ask(rosa, "getRentalProperties")["rentals"];
    // Offers are grouped by title. A week's lease goes under the bare name, while another term is
    // added to the title, so prices within a group stay comparable.
    const auto offerIn = [&](std::string_view title) {
        return recordWith(recordWith(groups, "name", title)["listings"], "userid", vito.id)["id"];
    };
    EXPECT_EQ(offerIn("Dockside Shack"), week);
    EXPECT_EQ(offerIn("Dockside Shack, 1 day"), night);
}

TEST_F(EconomyTest, CancellingALeasePaysTheTenantBackForTheTimeLeft) {
    ask(vito, "moveIn", {"owned", idOf("Dockside Shack")});
    // Offering both shacks leaves Vito none to live in, so he is moved out and his maximum will
    // drops to 100.
    const Value vacant = offerShack(900, 1), let = offerShack(700, 7);
    EXPECT_EQ(player(vito.id).will.max, 100) << "the last shack is no longer his to live in";
    ask(rosa, "rentProperty", {let});
    ask(rosa, "moveIn", {"rented", let});
    wait(2 * DAY);
    EXPECT_TRUE(refuses(rosa, "cancelLease", {let}));
    ask(vito, "cancelLease", {vacant});
    ask(vito, "cancelLease", {let});
    // The let shack brought 700 for 7 days. Cancelled after 2, it pays back 5/7, or 500, and Vito
    // keeps 200. The vacant offer had no tenant, so cancelling it moves no money.
    EXPECT_EQ(cash(vito), startingCash + 200);
    EXPECT_EQ(cash(rosa), startingCash - 200);
    EXPECT_EQ(player(rosa.id).will.max, 100);
    EXPECT_EQ(count(vito, "Dockside Shack"), 2);
}

TEST_F(EconomyTest, ResidentsKeepEveryPartOfTheMarketStocked) {
    for (const char* category : {"usables", "weapons", "armor", "resources"}) {
        const Value row = ask(vito, "getMarketItems", {category})["market"][category].at(0);
        const Value listings =
            ask(vito, "getMarketItemListings", {row["type"], row["id"]})["market"].items().at(0)["listings"];
        // The overview row has to agree with the listings themselves. Comparing cheapest with the
        // first listing also requires them to be sorted by rising price.
        EXPECT_EQ(row["num_listings"], listings.size()) << category;
        EXPECT_EQ(row["cheapest"], listings.at(0)["price"]) << category;
    }
    const auto diamonds = [&] { return ask(vito, "getMarketItems", {"diamonds"})["market"]["diamonds"]; };
    const Value before = diamonds();
    edit(vito.id, [](Player& p) { p.cash.add(1'000'000); });
    const Int owned = player(vito.id).diamonds.amount();
    // Buying the full quantity makes the listing disappear, and within an hour residents put up
    // another in its place.
    const Answer bought = ask(vito, "buyMarketItem", {"diamond", before.at(0)["id"], before.at(0)["quantity"]});
    EXPECT_EQ(bought.user()["diamonds"], owned + before.at(0)["quantity"].toInt64());
    EXPECT_EQ(diamonds().size(), before.size() - 1);
    wait(HOUR);
    EXPECT_EQ(diamonds().size(), before.size());
}

TEST_F(EconomyTest, ResidentsTakeBargainsAndLeaveTheRest) {
    ask(vito, "createMarketAuction", {"usable", idOf("Espresso"), 2, 40});
    ask(vito, "createMarketAuction", {"usable", idOf("Cannoli"), 1, 140});
    offerShack(80, 7);
    offerShack(500, 7);
    wait(DAY);
    EXPECT_TRUE(listingOf(vito, "Espresso").isUndefined());
    EXPECT_TRUE(listingOf(vito, "Cannoli").isRecord());
    // Residents took two Espressos at 40 and the lease at 80, making 160. The Cannoli at 140 and
    // the lease at 500 found no taker.
    EXPECT_EQ(cash(vito), startingCash + 2 * 40 + 80);
}

TEST_F(EconomyTest, TheGreatestResidentIsArmedAndHoused) {
    game->transact([](World& world) {
        const Player& boss = world.players.get(world.db.integer("SELECT id FROM players ORDER BY level DESC"));
        EXPECT_GT(attackBonus(world, boss), 100);
        EXPECT_GT(defenseBonus(world, boss), 100);
        EXPECT_EQ(profileRecord(world, boss)["residencename"], "Island Fortress");
    });
}

} // namespace
} // namespace corvane::server
