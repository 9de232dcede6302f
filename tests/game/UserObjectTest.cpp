/*
 * Feeds a UserObject records as the server may send them, with numbers as text, nulls and keys
 * left out, and checks the fields, the update time and the event that result.
 */
#include "game/mobile/data/UserObject.h"

#include "support/StageTest.h"

#include <cmath>

namespace corvane {
namespace {

class UserObjectTest : public StageTest {
protected:
    Ref<UserObject> user = create<UserObject>();
};

TEST_F(UserObjectTest, ConvertsWhatTheServerSendsAndKeepsNothingOld) {
    user->setData(Value::record({{"cash", "250"},
                                 {"rank", 2.7},
                                 {"isOfficer", "0"},
                                 {"jailed", 5},
                                 {"will", nullptr},
                                 {"city", 3},
                                 {"buffs", Value::list({1})}}));
    EXPECT_EQ(user->cash, 250);
    // The fraction is cut off, not rounded: 2.7 becomes 2.
    EXPECT_EQ(user->rank, 2);
    EXPECT_EQ(user->will, 0);
    EXPECT_EQ(user->cityID, 3);
    // The text "0" counts as true, unlike the number 0 in the next record.
    EXPECT_TRUE(user->isOfficer && user->inJail && !user->inHospital);

    user->setData(Value::record({{"isOfficer", 0}}));
    // A missing key resets its field instead of keeping the old value: cash becomes NaN, rank 0.
    EXPECT_TRUE(std::isnan(user->cash));
    EXPECT_EQ(user->rank, 0);
    EXPECT_FALSE(user->isOfficer || user->inJail);
    EXPECT_TRUE(user->buffs.empty());
}

TEST_F(UserObjectTest, OnlyAnUpdateWithATimeMovesLastUpdated) {
    user->update(Value::record(), 1000);
    user->update(Value::record(), 0);
    user->init(Value::record());
    EXPECT_EQ(user->lastUpdated, 1000);
}

TEST_F(UserObjectTest, AnnouncesAnotherPlayerButNotTheSameOneAgain) {
    std::vector<double> announced;
    // The listener reads the id from the user, so it must be set before the event goes out.
    user->addEventListener(UserObject::EVENT_PLAYER_CHANGED, call([&] { announced.push_back(user->id); }));
    for (const int id : {7, 7, 8})
        user->init(Value::record({{"id", id}}));
    EXPECT_EQ(announced, (std::vector<double>{7, 8}));
}

} // namespace
} // namespace corvane
