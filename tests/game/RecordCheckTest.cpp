#include "economy/EconomyTest.h"

namespace corvane {
namespace {

/// A player at the bank, with $500 on hand.
class RecordCheckTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        tap("btnMe");
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"cash", 500}})}});
        checks = callCount("Mobile.loadUser");
    }

    /// The player deposits everything, and the reply is lost: `lose` says how.
    void loseADeposit(const std::function<void()>& lose) {
        fill("txtAmount", "500");
        tap("DEPOSIT");
        lose();
        EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
        dismissMessage();
    }

    /// What the server holds after the deposit.
    void answerRecord() {
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"cash", 0}, {"cash_in_bank", 500}})}});
    }

    /// What it held before: the check that was sent before the server was heard from again may come first.
    void answerOldRecord() { answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"cash", 500}})}}); }

    std::string fieldText(const std::string& name) const {
        const Point field = Screen(*stage).find(name).reachable.at(0);
        for (const ScreenText& shown : Screen(*stage).texts())
            if (shown.box.contains(field))
                return shown.text;
        return {};
    }

    int checksSent() const { return callCount("Mobile.loadUser") - checks; }

    void expectTheServersRecord() {
        ASSERT_EQ(checksSent(), 1);
        EXPECT_TRUE(sent("Mobile.loadUser", {true}));
        EXPECT_FALSE(app->isLoading()) << "the check is quiet";
        answerOldRecord();
        ASSERT_EQ(checksSent(), 2) << "read again, now that the server answers";
        answerRecord();
        EXPECT_EQ(order({"$0", "$500"}), Texts({"$0", "$500"})) << "the console and the bank have caught up";
        EXPECT_EQ(fieldText("txtAmount"), "0") << "DEPOSIT no longer offers the old sum";
        EXPECT_EQ(fieldText("txtAmount2"), "500");
        wait(60);
        EXPECT_EQ(checksSent(), 2);
        EXPECT_EQ(callCount("Mobile.deposit"), 1) << "the action is never sent again";
    }

    int checks = 0;
};

TEST_F(RecordCheckTest, ADroppedConnectionIsFollowedByTheServersRecord) {
    loseADeposit([&] { dropConnection("Mobile.deposit"); });
    expectTheServersRecord();
}

TEST_F(RecordCheckTest, ATimeOutIsFollowedByTheServersRecord) {
    loseADeposit([&] { wait(TIME_OUT_SECONDS); });
    expectTheServersRecord();
}

TEST_F(RecordCheckTest, TheRecordIsAskedForQuietlyUntilTheServerAnswers) {
    loseADeposit([&] { wait(TIME_OUT_SECONDS); });
    for (int tries = 1; tries <= 3; ++tries) {
        ASSERT_EQ(checksSent(), tries);
        dropConnection("Mobile.loadUser");
        EXPECT_FALSE(shows("Error connecting to host"));
        wait(15);
    }
    answerOldRecord();
    answerRecord();
    EXPECT_EQ(app->user->cash, 0);
    wait(60);
    EXPECT_EQ(checksSent(), 5);
}

// The server was away, and is back as the player deposits again. However the server names the record, it comes while
// the deposit is out and must leave the player waiting for that.
TEST_F(RecordCheckTest, TheRecordTakesNoOverlayAwayFromTheNextDeposit) {
    for (const char* name : {"updateUser", "loadUser"}) {
        loseADeposit([&] { dropConnection("Mobile.deposit"); });
        dropConnection("Mobile.loadUser");
        fill("txtAmount", "100");
        tap("DEPOSIT");
        wait(15);
        for (int check = 0; check < 2; ++check) {
            answerAs("Mobile.loadUser", name, {{"user", userRecord({{"cash", 500}})}});
            EXPECT_TRUE(shows("Depositing $100...")) << name;
        }
        answer("Mobile.deposit", {{"msg", "You deposited $100."}});
        EXPECT_FALSE(app->isLoading());
        EXPECT_TRUE(shows("You deposited $100."));
        dismissMessage();
    }
}

TEST_F(RecordCheckTest, AFailedReadOrALostSignInAsksForNothing) {
    tap("btnActions");
    checks = callCount("Mobile.loadUser");
    dropConnection(app->amfLoader->awaitedCalls().at(0)->method);
    dismissMessage();
    wait(60);
    EXPECT_EQ(checksSent(), 0);

    launchToLogin();
    fill("txtName", "Vincenzo");
    fill("txtPass", "cannoli");
    tap("SIGN IN");
    dropConnection("Mobile.init");
    wait(60);
    EXPECT_EQ(checksSent(), 0);
}

} // namespace
} // namespace corvane
