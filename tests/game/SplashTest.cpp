/*
 * Checks how the replies to Mobile.loadApp decide where a starting player ends up: held on the
 * splash view, offered TRY AGAIN, or let through to the login view. The tests launch the app, play
 * the server by answering, failing or ignoring its calls, and then compare the view, the texts and
 * the number of calls.
 */
#include "support/GameTest.h"

namespace corvane {
namespace {

using SplashTest = GameTest;

TEST_F(SplashTest, WaitsForTheNetworkAndIgnoresBack) {
    gateway->reachable = false;
    launch();
    press(Key::Back);
    EXPECT_TRUE(shows("Check your internet connection."));
    EXPECT_TRUE(gateway->calls.empty());
    EXPECT_FALSE(platform.lifecycle->exited());

    gateway->reachable = true;
    wait(15);
    // Both the wait and this event could notice that the network is back, but together they must
    // start a single call.
    app->dispatchEvent(CorvaneApp::EVENT_INTERNET_ON);
    EXPECT_EQ(callCount("Mobile.loadApp"), 1);
    EXPECT_EQ(lastCall().url, "https://game.test/api/flash/gateway.php");
    EXPECT_EQ(lastCall().headers["app"], Value::record({{"id", "1"}, {"version", "1.1.4"}}));
}

TEST_F(SplashTest, EveryKindOfFailedAttemptEndsInTryAgain) {
    const std::function<void()> failures[] = {
        [&] { wait(TIME_OUT_SECONDS); },
        [&] {
            gateway->fault(lastCall(), Value::record({{"requestID", lastCall().requestId()}}));
        },
        [&] { answer("Mobile.loadApp"); },
        [&] { answerAs("Mobile.loadApp", "somethingElse"); },
        [&] {
            // The drop and the wait make up one failed attempt. If the drop alone started the next
            // call, the wait would use that one up too and the attempt number would run ahead.
            dropConnection("Mobile.loadApp");
            wait(TIME_OUT_SECONDS);
        },
    };
    launch();
    for (const auto& fail : failures) {
        for (const char* attempt : {"1/3", "2/3", "3/3"}) {
            fail();
            EXPECT_TRUE(shows(std::string("Connecting...\\n(attempt ") + attempt + ")"));
        }
        fail();
        EXPECT_FALSE(shows("Connecting"));
        EXPECT_EQ(activeModal(), "");
        tap("TRY AGAIN");
    }
    // Each way of failing takes a first call and three retries, and the last TRY AGAIN adds one
    // more: 4 * 5 + 1 = 21.
    EXPECT_EQ(callCount("Mobile.loadApp"), 4 * std::ssize(failures) + 1);
    answer("Mobile.loadApp", versions("1.1.4", "1.0"));
    EXPECT_EQ(activeView(), "view_login");
}

TEST_F(SplashTest, AVersionBelowTheMinimumStaysAndIsSentToTheStore) {
    platform.settings.storeHost = "store.test";
    launch();
    // The first number is the newest version and the second the minimum; the app reports 1.1.4,
    // which is below 1.1.5.
    answer("Mobile.loadApp", versions("1.2", "1.1.5"));
    EXPECT_EQ(alerts->open.at(0).text,
              "This version is older than the minimum version of 1.1.5. Please update the application");
    alerts->choose(0);
    wait(100);
    EXPECT_EQ(browser->opened,
              std::vector<std::string>{"https://store.test/store/apps/details?id=com.nimbrook.corvane"});
    EXPECT_EQ(activeView(), "view_splash");
    EXPECT_EQ(callCount("Mobile.loadApp"), 1);
}

TEST_F(SplashTest, ANewerVersionIsOfferedOverTheLoginView) {
    platform.settings.storeHost = "store.test";
    // Button 1 declines and 0 opens the store. Declining goes first because this loop does not
    // clear the list of opened pages. The log line is expected for both.
    for (const int button : {1, 0}) {
        log.clear();
        launch();
        answer("Mobile.loadApp", versions("1.2", "1.0"));
        EXPECT_EQ(activeView(), "view_login");
        alerts->choose(button);
        EXPECT_EQ(browser->opened.empty(), button == 1);
        EXPECT_TRUE(logged("Opted to upgrade version=1.2"));
    }
}

TEST_F(SplashTest, WithoutAlertBoxesAnyVersionGoesOn) {
    platform.alerts = nullptr;
    launch();
    // A minimum of 9 would hold the player back if there were a box to say so.
    answer("Mobile.loadApp", versions("9", "9"));
    EXPECT_EQ(activeView(), "view_login");
}

TEST_F(SplashTest, LateRepliesLeaveAPlayerWhoSignsInAlone) {
    launch();
    // Three time-outs leave four calls out, at indexes 0 to 3. The first three are answered late:
    // before, during and after the sign-in.
    wait(3 * TIME_OUT_SECONDS);
    const auto answerAttempt = [&](int index) {
        gateway->answer(gateway->calls.at(index), Value::record(versions("1.1.4", "1.1.4")));
    };
    answerAttempt(0);
    fill("txtName", "Vincenzo");
    fill("txtPass", "cannoli");
    press(Key::Enter);
    answerAttempt(1);
    EXPECT_TRUE(shows("Signing in as Vincenzo..."));

    answer("Mobile.init", {{"session", SESSION}});
    answer("Mobile.loadUser", {{"user", userRecord()}});
    answerAttempt(2);
    // Runs past the time-out of the fourth call, which is never answered and must not lead to a
    // fifth.
    wait(TIME_OUT_SECONDS);
    EXPECT_EQ(activeView(), "corvane_app");
    EXPECT_EQ(callCount("Mobile.loadApp"), 4);
}

} // namespace
} // namespace corvane
