#include "support/DriverTest.h"

namespace corvane {
namespace {

/// Keys under the overlay of a call that is out, on the local server with its replies held back.
class WaitingKeysTest : public DriverTest {
protected:
    void SetUp() override { ASSERT_TRUE(play("@sign-up Vincenzo")); }

    int callsOf(const std::string& method) { return network().calls.count(method); }

    /// The keys that a player may press while waiting, but for typing, which needs a field.
    static constexpr const char* EVERY_KEY = "key back\nkey escape\nkey menu\nkey enter\nkey tab\n";
};

// BACK used to leave the crimes behind the overlay, and the outcome was never told.
TEST_F(WaitingKeysTest, AnActionsOutcomeIsToldOnTheScreenThatAwaitedIt) {
    network().delayNext("Mobile.doCrime", 5);
    ASSERT_TRUE(play("tap CRIMES\ntap COMMIT"));
    EXPECT_TRUE(play(std::string(EVERY_KEY) + "expect Committing Crime...\nreject Are you sure\nwait 5"));
    EXPECT_TRUE(play("expect You make\nkey back\nreject You make\nexpect COMMIT\nkey back\nreject COMMIT"));
    EXPECT_EQ(callsOf("Mobile.doCrime"), 1);
}

TEST_F(WaitingKeysTest, TheTimeOutEndsTheWait) {
    network().delayNext("Mobile.doCrime", 25);
    ASSERT_TRUE(play("tap CRIMES\ntap COMMIT\nwait 19.9\nkey back\nexpect Committing Crime...\nwait 0.1"));
    EXPECT_TRUE(play("expect Error connecting to host\nkey back\nreject Error connecting\nexpect COMMIT\n"
                     "key back\nreject COMMIT\nwait 5\nreject Committing Crime..."));
}

// Enter under "Signing in as" sent the sign-in again, and each one loaded the record.
TEST_F(WaitingKeysTest, EnterSignsInOnce) {
    ASSERT_TRUE(play("@log-out\ntap txtName\ntype Vincenzo\ntap txtPass\ntype cann0li"));
    const int loads = callsOf("Mobile.loadUser");
    network().delayNext("Mobile.init", 3);
    network().delayNext("Mobile.loadUser", 3);
    ASSERT_TRUE(play("key enter\nkey enter\nexpect Signing in as Vincenzo...\nwait 3\n" + std::string(EVERY_KEY) +
                     "type 7\nexpect Signing in as Vincenzo...\nwait 3"));
    EXPECT_TRUE(play("reject Signing in\nexpect Vincenzo\nreject SIGN IN"));
    EXPECT_EQ(callsOf("Mobile.init"), 1);
    EXPECT_EQ(callsOf("Mobile.loadUser"), loads + 1);
}

// A field that listens to its own keys hears nothing either.
TEST_F(WaitingKeysTest, AFormsFieldSendsOnce) {
    ASSERT_TRUE(play("tap PLACES\ntap BLOCK\ntap GO TO BLOCK\ntap btnSearch\ntype DonCalzone"));
    network().delayNext("BlockService.view", 3);
    ASSERT_TRUE(play("key enter\nkey enter\nkey escape\ntype 7\nexpect Searching for DonCalzone's block...\nwait 3"));
    EXPECT_TRUE(play("reject Searching\nreject BUILDING PLANS\nexpect DonCalzone\nreject DonCalzone7"));
    EXPECT_EQ(callsOf("BlockService.view"), 1);
}

// With a key of its own the block has something to show, and the player waits for the call. Without one it stands
// by with nothing to show, and BACK always leads out of it.
TEST_F(WaitingKeysTest, TheBlockKeepsBackWhileItHasNothingToShow) {
    ASSERT_TRUE(play("tap PLACES\ntap BLOCK"));
    network().delayNext("BlockService.init", 5);
    EXPECT_TRUE(play("tap GO TO BLOCK\nkey back\nexpect Are you sure you want to leave your Block?\ntap CANCEL\n"
                     "expect Loading block...\nwait 5\nreject Loading block...\nexpect BUILDING PLANS"));

    ASSERT_TRUE(play("tap btnCloseBlock"));
    network().delayNext("BlockService.init", 5);
    EXPECT_TRUE(play("tap GO TO BLOCK\nkey back\nkey menu\nexpect Loading block...\nreject Are you sure\nwait 5"));
    EXPECT_TRUE(play("reject Loading block...\nexpect BUILDING PLANS\nkey back\nexpect Are you sure"));
}

} // namespace
} // namespace corvane
