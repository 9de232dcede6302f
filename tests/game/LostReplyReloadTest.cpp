#include "support/GameTest.h"

namespace corvane {
namespace {

Value member(int id, const char* name, int rank) {
    return Value::record({{"id", id}, {"name", name}, {"level", 3}, {"rank", rank}});
}

Value gang(const Value::List& members, const Value& vicePresident = {}) {
    const Value roster = Value::record({{"president", member(7, "Vincenzo", 1)}, {"members", Value::list(members)}});
    if (vicePresident.truthy())
        roster.set("vicepresident", vicePresident);
    return Value::record({{"id", 5}, {"name", "Ice Queens"}, {"members", roster}});
}

Value snacks(int quantity) {
    return Value::list({Value::record({{"id", 1}, {"name", "Egg"}, {"quantity", quantity}})});
}

/// A president of a gang, who has an invitation from another all the same.
class LostReplyReloadTest : public GameTest {
public:
    void openMyGang() {
        openGangs();
        answer("Mobile.gangInfo", {{"gang", gang({}, member(8, "GingerSnaps", 2))}});
    }

    void openInvites() {
        openGangs();
        answer("Mobile.gangInfo", {{"gang", gang({})}});
        tap("Invites");
        const Value invite = Value::record({{"id", 3}, {"gangid", 9}, {"name", "Black Veils"}, {"time", 1}});
        answer("Mobile.gangGetPersonalInvites", {{"invites", Value::list({invite})}});
    }

    void openGym() {
        tap("btnGym");
        answer("Mobile.getGymItems", {{"items", snacks(5)}});
    }

protected:
    void SetUp() override {
        GameTest::SetUp();
        signIn({{"gangid", 5}, {"rank", 1}});
    }

    void openGangs() {
        tap("btnPlayers");
        answerAs("Mobile.getUsers", "getUsersFriends");
        tap("GANGS");
    }

    void answerTheRecord() {
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"gangid", 5}, {"rank", 1}})}});
    }
};

/// An action on a screen that shows a list, whose reply is lost after the server carried it out.
struct LostAction {
    const char* name;
    /// Ends with the list shown and the action's button on the screen.
    void (LostReplyReloadTest::*open)();
    const char* button;
    const char* action;
    const char* list;
    /// What the server holds after the action, and what the screen then shows.
    Value::Members afterwards;
    const char* truth;
};

class LostReplyReload : public LostReplyReloadTest, public testing::WithParamInterface<LostAction> {};

TEST_P(LostReplyReload, TheScreenShowsTheServersTruthOnceTheRecordIsSure) {
    const LostAction& lost = GetParam();
    (this->*lost.open)();
    const int lists = callCount(lost.list);
    const Value asked = lastCall(lost.list).arguments;
    tap(lost.button);
    dropConnection(lost.action);
    EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));

    answerTheRecord();
    EXPECT_EQ(callCount(lost.list), lists) << "the first record may be older than the action";
    answerTheRecord();
    ASSERT_EQ(callCount(lost.list), lists + 1) << "no tap, and the list is asked for again";
    EXPECT_EQ(lastCall(lost.list).arguments, asked);
    answer(lost.list, lost.afterwards);
    dismissMessage();
    EXPECT_TRUE(shows(lost.truth));

    wait(60);
    EXPECT_EQ(callCount(lost.list), lists + 1);
    EXPECT_EQ(callCount(lost.action), 1) << "the action is never sent again";
}

INSTANTIATE_TEST_SUITE_P(Screens, LostReplyReload,
                         testing::Values(LostAction{"Demote",
                                                    &LostReplyReloadTest::openMyGang,
                                                    "DEMOTE",
                                                    "Mobile.gangDemote",
                                                    "Mobile.gangInfo",
                                                    {{"gang", gang({member(8, "GingerSnaps", 3)})}},
                                                    "PROMOTE"},
                                         LostAction{"AcceptAnInvitation",
                                                    &LostReplyReloadTest::openInvites,
                                                    "ACCEPT",
                                                    "Mobile.gangAcceptInvite",
                                                    "Mobile.gangGetPersonalInvites",
                                                    {{"invites", Value::list()}},
                                                    "PENDING INVITES"},
                                         LostAction{"UseASnack",
                                                    &LostReplyReloadTest::openGym,
                                                    "USE",
                                                    "Mobile.useItemGym",
                                                    "Mobile.getGymItems",
                                                    {{"items", snacks(4)}},
                                                    "x4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reload's reply would take the overlay away from a call that the player waits for, and free the keys under it.
TEST_F(LostReplyReloadTest, TheReloadWaitsForTheCallThatThePlayerWaitsFor) {
    openGym();
    tap("USE");
    dropConnection("Mobile.useItemGym");
    dismissMessage();
    tap("Strength");
    tap("TRAIN");
    const int lists = callCount("Mobile.getGymItems");

    answerTheRecord();
    answerTheRecord();
    EXPECT_EQ(callCount("Mobile.getGymItems"), lists) << "not while the player waits for TRAIN";
    EXPECT_TRUE(shows("Training strength 30 times..."));

    answer("Mobile.train", {{"msg", "You gain 4 strength."}});
    ASSERT_EQ(callCount("Mobile.getGymItems"), lists + 1);
    answer("Mobile.getGymItems", {{"items", snacks(4)}});
    dismissMessage();
    EXPECT_TRUE(shows("x4"));
    EXPECT_EQ(callCount("Mobile.useItemGym"), 1);
}

// The reload is the client's own read. The player, who has closed the error of the lost action, neither waits for it
// nor hears that it failed, however it fails.
TEST_F(LostReplyReloadTest, AReloadThatFailsIsNeverTold) {
    const std::function<void()> failures[] = {
        [&] { dropConnection("Mobile.getGymItems"); },
        [&] { wait(TIME_OUT_SECONDS); },
    };
    openGym();
    for (const auto& fail : failures) {
        tap("USE");
        dropConnection("Mobile.useItemGym");
        dismissMessage();
        answerTheRecord();
        answerTheRecord();
        ASSERT_TRUE(gateway->isWaiting(lastCall("Mobile.getGymItems")));
        EXPECT_FALSE(app->isLoading());
        fail();
        wait(1);
        EXPECT_FALSE(shows("Error connecting to host"));
        EXPECT_FALSE(app->isLoading());
        EXPECT_TRUE(shows("x5"));
    }
    tap("USE");
    EXPECT_EQ(callCount("Mobile.useItemGym"), 3);
}

// The reload's read can fail too, unheard, while the error of the lost action still speaks for both. The strip stays
// as it was rather than empty until the gym is opened again.
TEST_F(LostReplyReloadTest, TheGymKeepsItsSnacksWhenTheReloadFindsNoServer) {
    openGym();
    tap("USE");
    dropConnection("Mobile.useItemGym");
    answerTheRecord();
    answerTheRecord();
    ASSERT_TRUE(gateway->isWaiting(lastCall("Mobile.getGymItems")));
    dropConnection("Mobile.getGymItems");
    dismissMessage();
    EXPECT_TRUE(shows("Egg"));
    EXPECT_TRUE(shows("x5"));
    tap("USE");
    EXPECT_EQ(callCount("Mobile.useItemGym"), 2);
}

} // namespace
} // namespace corvane
