/*
 * Loads each inventory tab from a JSON reply and checks the order of its rows, their texts and the
 * buttons they offer. Taps on those buttons are then matched with the recorded calls, and the
 * replies show when the list stays, changes or is loaded again.
 */
#include "EconomyTest.h"

namespace corvane {
namespace {

using InventoryTest = EconomyTest;

TEST_F(InventoryTest, WeaponsAscendByAttackAndAReplyReplacesThem) {
    openInventory("Weapons", "weapons", R"([{"id": 1, "type": "weapon", "name": "Bat", "attack": 12, "bound": "1"},
        {"id": 2, "type": "weapon", "name": "Pin", "attack": 5, "quantity": 4294967297}])");
    // Attack is compared as a number: 5 comes before 12, while as text "12" would come first.
    EXPECT_EQ(order({"Bat", "Pin"}), (Texts{"Pin", "Bat"}));
    EXPECT_TRUE(shows("4294967297"));
    EXPECT_EQ(countOf("SEND") + countOf("SELL"), 2U) << "a bound weapon has no buttons";

    // Index 1 is the second row, which is Bat with id 1 after sorting.
    tap("btnUse", 1);
    EXPECT_TRUE(sent("Mobile.equipItem", {"weapon", 1}));
    refuse("Mobile.equipItem", "Too heavy");
    dismissMessage();
    EXPECT_TRUE(shows("Pin"));

    tap("btnUse");
    reply("Mobile.equipItem", R"({"inventory": {"weapons": []}})");
    EXPECT_FALSE(shows("Pin"));
    EXPECT_TRUE(shows("YOU DON'T HAVE ANY WEAPONS"));
}

TEST_F(InventoryTest, ADescriptionHasTheEffectTheBonusesAndTheTimeLeft) {
    openInventory("", "usables", R"([{"use_text": "Heals", "will": 5, "defense": 2, "expires": 7200},
        {"expires": 259200, "sell": -1, "description": "Cursed"}, {"attack": 3, "description": "Unseen"}])");
    // 7200 seconds make 2 hours, and 259200 make 3 days. A description appears only where there is
    // neither an effect nor a bonus.
    EXPECT_TRUE(shows("Heals, +5 WILL, +2 DEF\\nExpires in 2 hours"));
    EXPECT_EQ(order({"Expires in 3 days\\nCursed", "+3 ATK"}).size(), 2U);
}

TEST_F(InventoryTest, ARentedPropertyCanOnlyBeMovedInto) {
    app->user->lastUpdated = 1000;
    openInventory("Properties", "properties", R"({"owned": [], "rentedOut": [], "rented": [
        {"id": 1, "type": "property", "name": "Villa", "will": 10}, {"id": 2, "type": "property", "name": "Hut", "will": 7, "expires": 5}]})");
    // Empty groups lose their headings too, and Hut with will 7 precedes Villa with 10.
    EXPECT_EQ(order({"Owned", "Renting", "Leasing", "Hut", "Villa", "RENT", "SELL"}),
              (Texts{"Renting", "Hut", "Villa"}));
    EXPECT_FALSE(shows("Expires"));
    tap("btnUse");
    EXPECT_TRUE(sent("Mobile.moveIn", {"rented", 2}));
}

TEST_F(InventoryTest, ALeasedPropertyCanOnlyBeCancelledAndOnlyOnce) {
    openInventory("Properties", "properties",
                  R"({"rentedOut": [{"id": 9, "type": "property", "name": "Hut", "tenant": "Al"}]})");
    EXPECT_EQ(order({"Al", "CANCEL", "SELL"}), (Texts{"Al", "CANCEL"}));
    EXPECT_EQ(countOf("btnUse"), 0U);
    const Point button = Screen(*stage).find("CANCEL").reachable.at(0);
    tapAt(button);
    // The second tap lands on the same point while the first call waits, and must add none.
    tapAt(button);
    EXPECT_EQ(callCount("Mobile.cancelLease"), 1);
    EXPECT_TRUE(sent("Mobile.cancelLease", {9}));

    answer("Mobile.cancelLease", {{"msg", "Cancelled"}});
    dismissMessage();
    EXPECT_TRUE(shows("Getting properties..."));
}

} // namespace
} // namespace corvane
