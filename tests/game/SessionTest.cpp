#include "platform/services/Files.h"
#include "server/core/Database.h"
#include "support/DriverTest.h"

namespace corvane {
namespace {

/// Scenarios for which something must go wrong at the real server, or on the way to it.
class SessionTest : public DriverTest {
protected:
    void changeWorld(server::Sql sql) {
        server::Database(driver().application().platform().files->directories().storage + "/world.sqlite").run(sql);
    }
};

TEST_F(SessionTest, ABannedPlayerIsThrownOutAndKeptOut) {
    ASSERT_TRUE(play("@sign-up Vincenzo"));
    changeWorld("UPDATE players SET banned = 1 WHERE name = 'Vincenzo'");
    EXPECT_TRUE(play(R"(
        tap btnActions
        expect User has been banned
        tap 240 100
        @sign-in Vincenzo
        expect User has been banned
        reject Level 1)"));
}

TEST_F(SessionTest, AfterAnExpiredSessionThePlayerSignsInAgain) {
    ASSERT_TRUE(play("@sign-up Vincenzo"));
    changeWorld("DELETE FROM keys");
    EXPECT_TRUE(play(R"(
        tap btnActions
        expect Your session has expired. Please log in again.
        reject Invalid session key
        tap 240 100
        @sign-in Vincenzo
        expect SCAVENGE
        reject expired)"));
}

TEST_F(SessionTest, TheGameOutlastsAServerThatComesAndGoes) {
    beforeLaunch = [](InterceptingTransport& transport) {
        for (int attempt = 0; attempt < 4; ++attempt)
            transport.dropNext("Mobile.loadApp");
    };
    ASSERT_TRUE(play("wait 61\n expect (attempt 3/3)\n wait 20\n tap TRY AGAIN\n @sign-up Vincenzo\n @log-out"));

    network().offline = true;
    ASSERT_TRUE(play("@sign-in Vincenzo\n expect Error connecting to host\n reject Signing in\n tap 240 100"));
    network().offline = false;
    network().delayNext("Mobile.init", 25);
    // The player was told that the sign-in failed, so its late reply counts for nothing: only a new one gets in.
    EXPECT_TRUE(play("tap SIGN IN\n wait 21\n expect Error connecting\n wait 5\n expect Error connecting\n"
                     " reject Level 1\n tap 240 100\n tap SIGN IN\n expect Level 1"));
}

} // namespace
} // namespace corvane
