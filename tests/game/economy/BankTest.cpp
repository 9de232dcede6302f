/*
 * Drives the bank screen's deposit and withdraw fields with amounts at the edges of what is on
 * hand and of what a double holds exactly, then checks which calls went out.
 */
#include "EconomyTest.h"

namespace corvane {
namespace {

class BankTest : public EconomyTest {
protected:
    void openBank(const Value::Members& balances) {
        tap("btnMe");
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord(balances)}});
    }
};

TEST_F(BankTest, OnlyWhatIsOnHandCanBeDepositedAndOnlyOnce) {
    openBank({{"cash", 5000000000.0}});
    for (const char* amount : {"", "0", "5000000001"}) {
        fill("txtAmount", amount);
        tap("DEPOSIT");
    }
    EXPECT_EQ(callCount("Mobile.deposit"), 0);

    // This is 2^32 + 1, which would become 1 if it passed through 32 bits.
    fill("txtAmount", "4294967297");
    const Point button = Screen(*stage).find("DEPOSIT").reachable.at(0);
    tapAt(button);
    EXPECT_TRUE(shows("Depositing $4,294,967,297..."));
    // With the overlay gone, the second tap reaches the form while the first call still waits.
    app->hideLoading();
    tapAt(button);
    refuse("Mobile.deposit", "The vault is full");
    EXPECT_EQ(callCount("Mobile.deposit"), 1);
    EXPECT_TRUE(sent("Mobile.deposit", {"cash", 4294967297.0}));
    EXPECT_TRUE(shows("The vault is full", ERROR_COLOR));
    EXPECT_TRUE(shows("5000000000")) << "the field is refilled";
}

TEST_F(BankTest, AnAmountTooLargeToHoldExactlyIsNotSent) {
    openBank({{"cash_in_bank", 1e19}});
    // This is 2^53 + 1, which a double cannot hold. The largest amount sent is 2^53 - 1.
    fill("txtAmount2", "9007199254740993");
    tap("WITHDRAW");
    EXPECT_EQ(callCount("Mobile.withdraw"), 0);
    fill("txtAmount2", "9007199254740991");
    tap("WITHDRAW");
    EXPECT_TRUE(sent("Mobile.withdraw", {"cash", MAX_EXACT_INTEGER}));
}

} // namespace
} // namespace corvane
