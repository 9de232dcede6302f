/*
 * Lets calls time out, starts newer ones and then delivers the old answers, to check that the gang
 * and profile screens show only what was asked for last. The helpers lead to a screen with its
 * call waiting, `letTimeOut` keeps the abandoned call, and `answerLate` replies to it afterwards.
 */
#include "game/mobile/views/profile/ViewModalProfile.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

Value gang(int id, const char* name) {
    return Value::record({{"id", id}, {"name", name}, {"respect", 10}});
}

/// A call that timed out may still be answered, after the player has asked for something else with the same method.
/// MY GANG and the gang profile both ask "Mobile.gangInfo", and each hears the other's answers.
class LateRepliesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Makes gang 5, the Ice Queens in these tests, the player's own.
        signIn({{"gangid", 5}, {"rank", 3}});
    }

    // Leaves a "Mobile.gangInfo" call waiting, which the test has to answer or let time out.
    void openGangs() {
        tap("btnPlayers");
        answerAs("Mobile.getUsers", "getUsersFriends");
        tap("GANGS");
    }

    void openListings() {
        tap("Listings");
        answer("Mobile.gangList",
               {{"gangs", Value::list({gang(7, "The Black Veils")})}, {"page", 1}, {"totalPages", 1}});
    }

    /// Ends the latest call of the method unanswered, and gives it back for a late answer.
    RecordedCall letTimeOut(std::string_view method) {
        // Copied now, because `lastCall` gives a newer call once the method is used again.
        const RecordedCall call = lastCall(method);
        wait(TIME_OUT_SECONDS + 1);
        return call;
    }

    void answerLate(const RecordedCall& call, Value::Members params) {
        gateway->answer(call, Value::record(std::move(params)));
        settle();
    }
};

TEST_F(LateRepliesTest, MyGangShowsNoOtherGangThanTheOwn) {
    openGangs();
    answer("Mobile.gangInfo", {{"gang", gang(5, "Ice Queens")}});
    openListings();
    tap("The Black Veils");
    const RecordedCall profileCall = letTimeOut("Mobile.gangInfo");
    press(Key::Back);
    tap("My gang");
    // Arrives while the call for gang 5 still waits. It must neither be shown nor use up that
    // call, which is answered next.
    answerLate(profileCall, {{"gang", gang(7, "The Black Veils")}});
    EXPECT_FALSE(shows("The Black Veils"));
    answer("Mobile.gangInfo", {{"gang", gang(5, "Ice Queens")}});
    EXPECT_TRUE(shows("Ice Queens"));
}

TEST_F(LateRepliesTest, MyGangFollowsTheRecordAfterAWayOutWhoseReplyWasLost) {
    openGangs();
    answer("Mobile.gangInfo", {{"gang", gang(5, "Ice Queens")}});
    tap("LEAVE GANG");
    tap("OKAY");
    letTimeOut("Mobile.gangQuit");
    dismissMessage();
    // The user is loaded twice after the lost reply, and both calls need an answer before the gang
    // is asked for.
    for (int check = 0; check < 2; ++check)
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord()}});
    answer("Mobile.gangInfo");
    EXPECT_TRUE(shows("CURRENTLY IN A GANG"));
    EXPECT_FALSE(shows("Ice Queens"));
    // The lost request to leave must not be sent again.
    EXPECT_EQ(callCount("Mobile.gangQuit"), 1);
}

TEST_F(LateRepliesTest, TheGangProfileShowsOnlyTheGangThatWasTapped) {
    openGangs();
    const RecordedCall myGangCall = letTimeOut("Mobile.gangInfo");
    dismissMessage();
    openListings();
    tap("The Black Veils");
    answer("Mobile.gangInfo", {{"gang", gang(7, "The Black Veils")}});
    answerLate(myGangCall, {{"gang", gang(5, "Ice Queens")}});
    EXPECT_FALSE(shows("Ice Queens"));
    tap("APPLY TO JOIN GANG");
    // The application must go to gang 7, the one on screen, even after the late answer about gang
    // 5.
    EXPECT_EQ(lastCall("Mobile.gangApply").arguments.toText(), std::string(SESSION) + ",7");
}

TEST_F(LateRepliesTest, TheProfileShowsOnlyThePlayerAskedForLast) {
    tap("avatar");
    const RecordedCall ownCall = letTimeOut("Mobile.loadProfile");
    dismissMessage();
    // Asks for player 9 after the player's own profile has timed out.
    app->view<ViewModalProfile>()->setProfile(9);
    answer("Mobile.loadProfile", {{"profile", Value::record({{"id", 9}, {"name", "Rosa"}})}});
    answerLate(ownCall, {{"profile", Value::record({{"id", 7}, {"name", "Vincenzo"}})}});
    // SEND MAIL belongs to another player's profile and CHANGE LOOK to one's own, so together they
    // tell whose record was kept.
    EXPECT_TRUE(shows("SEND MAIL"));
    EXPECT_FALSE(shows("CHANGE LOOK"));
}

} // namespace
} // namespace corvane
