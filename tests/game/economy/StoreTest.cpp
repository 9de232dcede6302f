/*
 * Opens the stores one after another with JSON replies and checks how their lists are ordered,
 * laid out and worded, and which calls a purchase or a cancellation sends. A store's tab is tapped
 * only after earlier loads are answered, so that the next reply belongs to that tab. Replies,
 * refusals and lost connections then show when the lists are loaded again.
 */
#include "EconomyTest.h"

namespace corvane {
namespace {

class StoreTest : public EconomyTest {
protected:
    /// Ends on the listings of the market's one weapon.
    void openListings(const std::string& listings) {
        openStore("MARKET", "Weapons");
        // The id of 0 differs from the item id on purpose of the check below: the listings are
        // asked for by `itemid`, 12.
        reply("Mobile.getMarketItems", R"({"market": {"weapons": [{"id": 0, "itemid": 12, "name": "Bat"}]}})");
        tap("VIEW");
        EXPECT_TRUE(sent("Mobile.getMarketItemListings", {"weapon", 12}));
        reply("Mobile.getMarketItemListings",
              R"({"market": {"x": {"name": "Bat", "itemid": 12, "listings": )" + listings + "}}}");
    }
};

TEST_F(StoreTest, TheDonOrdersHisPricesAsTextAndAPurchaseIsSentOnce) {
    openStore("THE DON");
    reply("Mobile.getDonItems", R"({"don": {"usables": [
        {"id": 1, "name": "A", "buy": 1000}, {"id": 2, "name": "B", "buy": 25}, {"id": 3, "name": "C", "buy": 9}]}})");
    // Compared as text, "9" is greater than "25" and "25" greater than "1000", so this order is
    // descending text.
    EXPECT_EQ(order({"1000", "25", "9"}), (Texts{"9", "25", "1000"}));

    // No overlay covers this purchase.
    tap("BUY");
    // Nothing but the purchase's own guard stops this tap, as the first call has not been answered
    // yet.
    tap("BUY");
    EXPECT_TRUE(logged("Bought from Don"));
    refuse("Mobile.buyDonItem", "Too poor");
    EXPECT_EQ(callCount("Mobile.buyDonItem"), 1);
    // The first BUY belongs to the item priced 9, whose id is 3.
    EXPECT_TRUE(sent("Mobile.buyDonItem", {"usable", 3}));
    EXPECT_TRUE(shows("Too poor", ERROR_COLOR));
}

TEST_F(StoreTest, TilesShowAmountsAsTheyAreAndLongTextsKeepThreeToARow) {
    openStore("SHOP");
    // The first tile gets an overlong name and description and huge numbers, to press on the
    // layout of its neighbours.
    const std::string endless(300, 'W');
    reply("Mobile.getStoreItems", R"({"store": {"usables": [
        {"name": ")" + endless + R"(", "description": ")" +
                                      endless + R"(", "buy": 1e300, "quantity": 1e30},
        {"name": "Gold", "buy": 3000000000, "use_text": "Shines", "description": "Unseen", "will": 1500, "attack": 2},
        {"name": "Nails", "buy": "15", "quantity": 4294967297}, {"name": "Next row"}]}})");
    // Covers a price beyond 32 bits, a price given as text and a quantity of 2^32 + 1. The effect
    // text takes the place of the description.
    EXPECT_TRUE(shows("$3bil"));
    EXPECT_TRUE(shows("4,294,967,297x $15"));
    EXPECT_TRUE(shows("Shines, +1,500 WILL, +2 ATK"));
    EXPECT_FALSE(shows("Unseen"));

    const auto buttons = Screen(*stage).find("BUY").reachable;
    ASSERT_EQ(buttons.size(), 4U);
    // Buttons 0 to 2 share a row and button 3 starts the next under button 0. Equal gaps show that
    // the long texts did not widen their column.
    EXPECT_EQ(buttons[0].y, buttons[2].y);
    EXPECT_EQ(buttons[0].x, buttons[3].x);
    EXPECT_NEAR(buttons[1].x - buttons[0].x, buttons[2].x - buttons[1].x, 0.01);
}

TEST_F(StoreTest, OddListsLeaveTheScreenUsable) {
    const std::tuple<const char*, const char*, const char*> tabs[] = {
        {"THE DON", "", "Mobile.getDonItems"},
        {"SHOP", "", "Mobile.getStoreItems"},
        {"MARKET", "", "Mobile.getMarketItems"},
        {"MARKET", "Diamonds", "Mobile.getMarketItems"},
        {"REALTOR", "Rent", "Mobile.getRentalProperties"}};
    // Mixes entries that are no records with one whose fields have the wrong types, such as a name
    // that is a record and a will that is no number.
    const Value odd = parseJson(R"([null, 7, "x", [], {"name": {}, "buy": [], "will": "?", "listings": [3, {}]}])");
    const Value lists = Value::record({{"usables", odd}, {"diamonds", odd}});
    for (const auto& [store, tab, method] : tabs) {
        openStore(store, tab);
        // One reply carries the key of each store, so the same answer fits whichever method the
        // tab called.
        answer(method, {{"don", lists}, {"store", lists}, {"market", lists}, {"rentals", odd}});
        EXPECT_FALSE(app->isLoading()) << store;
        EXPECT_FALSE(shows("NaN")) << store;
    }
}

TEST_F(StoreTest, AFailedLoadShowsTheEmptyTextOrAtTheRealtorTheError) {
    openStore("MARKET", "Armor");
    refuse("Mobile.getMarketItems", "Closed");
    // A refused market load looks like an empty market and opens no message, while the realtor
    // shows the reason.
    EXPECT_TRUE(shows("THERE ARE CURRENTLY\\nNO ARMOR LISTINGS ON THE MARKET"));
    EXPECT_EQ(activeModal(), "");

    tap("REALTOR");
    refuse("Mobile.getProperties", "Closed");
    EXPECT_TRUE(shows("Closed", ERROR_COLOR));
}

TEST_F(StoreTest, MarketRowsGoByNameUnlessTheFirstHasWill) {
    openStore("MARKET");
    reply("Mobile.getMarketItems", R"({"market": {"usables": [
        {"name": "b", "cheapest": 10000, "num_listings": 2}, {"name": "C", "will": 1, "cheapest": 1000000},
        {"name": "a", "will": 9}]}})");
    // The first record has no will, so names decide, without regard to case: by character codes
    // "C" would come before "a".
    EXPECT_EQ(order({"a", "b", "C"}), (Texts{"a", "b", "C"}));
    EXPECT_TRUE(shows("AS LOW AS $10,000"));
    EXPECT_TRUE(shows("AS LOW AS $1mil"));
    EXPECT_TRUE(shows("2 LISTINGS"));

    tap("Items");
    reply("Mobile.getMarketItems", R"({"market": {"usables": [{"name": "a", "will": 10}, {"name": "b", "will": 9}]}})");
    // Here the first record has will, so 9 goes before 10. That is an order by number, since as
    // text "10" would come first.
    EXPECT_EQ(order({"a", "b"}), (Texts{"b", "a"}));
}

TEST_F(StoreTest, DiamondsGoByPriceThenByQuantityAsText) {
    openStore("MARKET", "Diamonds");
    reply("Mobile.getMarketItems", R"({"market": {"diamonds": [{"id": 1, "name": "Al", "price": 5, "quantity": 10},
        {"id": 2, "name": "Bo", "price": 5, "quantity": 9}, {"id": 3, "name": "Cy", "price": 3, "quantity": 1}]}})");
    // Cy is cheapest at 3. Al and Bo both ask 5, and the quantity 9 is put before 10.
    EXPECT_EQ(order({"Al", "Bo", "Cy"}), (Texts{"Cy", "Bo", "Al"}));

    // Index 1 is Bo's row. In the call below, the first 2 is the id of his listing and the second
    // the typed quantity.
    tap("BUY", 1);
    EXPECT_TRUE(shows("Buying Diamonds from Bo..."));
    fill("txtQuantity", "2");
    tap("btnSell");
    EXPECT_TRUE(shows("Purchasing 2 Diamonds from Bo..."));
    EXPECT_TRUE(sent("Mobile.buyMarketItem", {"diamond", 2, 2}));
}

TEST_F(StoreTest, BuyingFromAListingGivesOneMessageAndOneReload) {
    openListings(R"([{"id": 40, "name": "Al", "quantity": 3, "price": 3000000000}])");
    tap("BUY");
    // Only 3 are on offer, so 5 is cut to 3, and the total is 3 times 3,000,000,000.
    fill("txtQuantity", "5");
    EXPECT_TRUE(shows("Buy 3 for"));
    EXPECT_TRUE(shows("$9,000,000,000"));
    tap("btnSell");
    EXPECT_TRUE(sent("Mobile.buyMarketItem", {"weapon", 40, 3}));

    // Counted before the reply arrives, because the reload that follows it is the one being
    // measured.
    const int loads = callCount("Mobile.getMarketItems");
    answer("Mobile.buyMarketItem", {{"msg", "Yours"}});
    // Answering the reload must not take away the message, and dismissing the message must not
    // start another reload.
    answerLoads();
    EXPECT_TRUE(shows("Yours"));
    dismissMessage();
    EXPECT_EQ(activeModal(), "");
    EXPECT_EQ(callCount("Mobile.getMarketItems"), loads + 1);
}

TEST_F(StoreTest, APurchaseWithNoReplyClosesTheFormAndReloadsTheListingsOnce) {
    openListings(R"([{"id": 40, "name": "Al", "quantity": 3, "price": 30}])");
    tap("BUY");
    tap("btnSell");
    const int loads = callCount("Mobile.getMarketItems");
    // The purchase may have gone through, so the listings are fetched again but the purchase is
    // not repeated.
    dropConnection("Mobile.buyMarketItem");
    EXPECT_EQ(activeModal(), "modal_message");
    EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
    dismissMessage();
    EXPECT_EQ(activeModal(), "");
    EXPECT_EQ(callCount("Mobile.getMarketItems"), loads + 1);
    EXPECT_EQ(callCount("Mobile.buyMarketItem"), 1);
}

TEST_F(StoreTest, AnOwnListingIsCancelledByItsOwnId) {
    // The first listing has a price of 0, so its rent of 5 is shown. The second has the player's
    // id as text and still counts as the player's own.
    openListings(R"([{"id": 40, "userid": 8, "price": 0, "rent": 5}, {"id": 41, "userid": "7", "price": 9}])");
    EXPECT_TRUE(shows("$5"));
    EXPECT_EQ(order({"BUY", "CANCEL"}), (Texts{"BUY", "CANCEL"}));
    tap("CANCEL");
    tap("OKAY");
    // The call names the listing, 41, and not the item, 12, or the user, 7.
    EXPECT_TRUE(sent("Mobile.cancelMarketAuction", {"weapon", 41}));
    answer("Mobile.cancelMarketAuction", {{"msg", "Taken back"}});
    dismissMessage();
    // The way back leads to the whole market, not to the listings of the item.
    EXPECT_TRUE(shows("Loading open market..."));
    EXPECT_FALSE(shows("Open Market: Bat"));
}

TEST_F(StoreTest, EachRentalOfferShowsItsOwnPriceOrRent) {
    openStore("REALTOR", "Rent");
    reply("Mobile.getRentalProperties", R"({"rentals": [{"will": 5, "available": [
        {"id": 1, "name": "Al", "price": 30}, {"id": 2, "name": "Bo", "rent": 70},
        {"id": 3, "name": "Vincenzo", "userid": 99, "price": 20}]}]})");
    EXPECT_EQ(order({"$20", "$30", "$70"}), (Texts{"$20", "$30", "$70"}));
    // The offer named Vincenzo gets CANCEL although its `userid` is 99, so ownership goes by name
    // here. At $20 it is the cheapest and comes first.
    EXPECT_EQ(order({"RENT", "CANCEL"}), (Texts{"CANCEL", "RENT", "RENT"}));
    // Stands in for the name that the property's record lacks.
    EXPECT_TRUE(shows("I haz no name!"));
    tap("CANCEL");
    tap("OKAY");
    EXPECT_TRUE(sent("Mobile.cancelLease", {3}));
}

TEST_F(StoreTest, TheTitleOfAGroupWithoutOffersIsNotCoveredByTheNext) {
    openStore("REALTOR", "Rent");
    reply("Mobile.getRentalProperties",
          R"({"rentals": [{"name": "A", "listings": [{}]}, {"name": "B"}, {"name": "C"}]})");
    std::map<std::string, Rect> boxes;
    for (const ScreenText& shown : Screen(*stage).texts())
        boxes[shown.text] = shown.box;
    // B has no offers to take up space below it, so its title alone must push C down.
    EXPECT_GT(boxes.at("C").y, boxes.at("B").bottom());
}

} // namespace
} // namespace corvane
