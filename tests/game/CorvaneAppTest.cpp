/*
 * Runs the whole client against a simulated server, clock and platform, and checks what reaches
 * the player record, the screens and the session. The fixture signs in first, and a probe view,
 * shown as a modal or as a full screen, counts the replies and keys that get through to it. Many
 * tests answer calls late or after the session has ended, so the order of sending, waiting and
 * answering is what they are about. The last ones build their own application or change the
 * platform before signing in.
 */
#include "framework/components/swipepane/SwipePaneScroll.h"
#include "game/ProbePanel.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "game/shared/WebAddress.h"
#include "support/GameTest.h"

#include <cmath>

namespace corvane {
namespace {

/// A modal or a full screen that counts what it is told.
class Probe : public MobileViewCorvane {
public:
    void amfUpdate(const AMFLoaderEvent&) override { ++replies; }
    void backTapped() override { ++backs; }
    void menuTapped() override { ++menus; }
    // Runs even where a test has set no callback, so it relies on an empty Callback being harmless
    // to call.
    void onHide() override { whenHidden(); }

    int replies = 0;
    int backs = 0;
    int menus = 0;
    Callback whenHidden;
};

class CorvaneAppTest : public GameTest {
protected:
    CorvaneAppTest() { signIn(); }

    Ref<Probe> showProbe(bool modal) {
        auto probe = app->addView(create<Probe>());
        // Set before the view is shown, because showing treats a modal differently from a screen.
        probe->modal = modal;
        app->showView(probe);
        return probe;
    }

    void send(std::string_view method) { app->amfLoader->callMethod(method); }
};

TEST_F(CorvaneAppTest, OnlyAWholeUserRecordRefreshesThePlayer) {
    // Only the first reply may change the cash. The second record has an empty name, the third
    // comes with a refresh and the fourth reply has no record, so the expected cash stays 1
    // throughout.
    const struct {
        const char* method;
        Value user;
        double cash;
    } cases[] = {{"Mobile.doCrime", userRecord({{"cash", 1}}), 1},
                 {"Mobile.doCrime", userRecord({{"cash", 2}, {"name", ""}}), 1},
                 {"BlockService.refresh", userRecord({{"cash", 3}}), 1},
                 {"Mobile.loadUser", {}, 1}};
    const auto screen = showProbe(false);
    for (const auto& [method, user, cash] : cases) {
        send(method);
        answer(method, {{"user", user}});
        EXPECT_EQ(app->user->cash, cash) << method;
    }
    // All four replies reach the screen, including those that leave the player unchanged.
    EXPECT_EQ(screen->replies, 4);
    // The clock counts milliseconds, while the player keeps whole seconds.
    EXPECT_EQ(app->user->lastUpdated, std::floor(clock.date() / 1000));
    EXPECT_EQ(lastCall().headers["app"]["sessionid"], Value(SESSION));
}

TEST_F(CorvaneAppTest, AReplyThatEndsTheSessionReachesNobodyAndLeavesItsMessageOverTheLogin) {
    const std::pair<const char*, const char*> cases[] = {
        {"User banned", "User has been banned"},
        {"Invalid session key", "Your session has expired. Please log in again."}};
    int heard = 0;
    for (const auto& [error, message] : cases) {
        const auto panel = create<ProbePanel>("Probe", 0);
        mainView().showPanel(panel);
        const auto form = showProbe(true);
        // As the forms do that bring back a profile or reload a list when they close.
        form->whenHidden = call([&] {
            app->showViewByName("modal_register");
            panel->showLoading();
            panel->makeAPICall("Mobile.getMarketItems");
        });
        panel->showLoading();
        panel->makeAPICall("Mobile.getCrimes");
        // A second call is left pending on purpose. It is answered after the session has ended,
        // and the panel must not receive that reply.
        panel->makeAPICall("Mobile.bust");
        app->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, call([&] { ++heard; }));
        // The sign-in of the previous round was heard by the listener added in that round, so the
        // count starts afresh just before the refusal.
        heard = 0;
        refuse("Mobile.getCrimes", error);

        // None of the three counts can be negative, so a sum of 0 proves that nobody heard the
        // reply and that the closing form sent no new call.
        EXPECT_EQ(heard + form->replies + callCount("Mobile.getMarketItems"), 0);
        answer("Mobile.bust");
        EXPECT_TRUE(panel->replies.empty());
        EXPECT_EQ(activeView(), "view_login");
        EXPECT_TRUE(shows(message, ERROR_COLOR));
        EXPECT_FALSE(app->isLoading());
        dismissMessage();
        signIn();
    }
    EXPECT_EQ(callCount("Mobile.getCrimes"), 2) << "the method must be free again";
}

TEST_F(CorvaneAppTest, RepliesToASessionThatIsOverReachNobody) {
    int heard = 0;
    app->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, call([&] { ++heard; }));
    send("Mobile.doCrime");
    // By the time the session ends, doCrime has already timed out, while loadProfile and bust are
    // still pending. That covers both kinds of old call.
    wait(TIME_OUT_SECONDS + 1);
    dismissMessage();
    send("Mobile.loadProfile");
    send("Mobile.bust");
    app->showLogin();
    answer("Mobile.loadProfile");
    EXPECT_EQ(heard, 0);

    signIn({{"id", 8}, {"name", "Carmela"}});
    // Both answers belong to the old session. The first must not replace Carmela with the old
    // player, and the second must not end the session that has just begun.
    answer("Mobile.doCrime", {{"user", userRecord()}});
    refuse("Mobile.bust", "Invalid session key");
    EXPECT_EQ(app->user->userName, "Carmela");
    EXPECT_EQ(activeView(), "corvane_app");
}

TEST_F(CorvaneAppTest, KeepsAPushTokenAndRefreshesThePlayerOnRequest) {
    app->updateUser();
    EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({SESSION, true}));
    // The reply comes back under another method name than the one called and still refreshes the
    // player.
    answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"cash", 1}})}});
    send("Mobile.RegisterPushToken");
    answer("Mobile.RegisterPushToken", {{"token", "t-1"}, {"user", userRecord({{"cash", 2}})}});
    EXPECT_EQ(app->user->pushToken, "t-1");
    // The token is kept, but the record that came with it is ignored: the cash is still 1, not 2.
    EXPECT_EQ(app->user->cash, 1);
}

TEST_F(CorvaneAppTest, BackClosesAModalWithoutRunningItsCallbacks) {
    int runs = 0;
    app->backCallback = call([&] { ++runs; });
    app->showError("No", call([&] { ++runs; }));
    press(Key::Back);
    app->showConfirmation("Sure?", 0xFFFFFF, call([&] { ++runs; }), call([&] { ++runs; }));
    press(Key::Back);
    EXPECT_EQ(activeModal(), "");
    EXPECT_EQ(runs, 0);
    // With no modal left, the same key finally reaches the back callback.
    press(Key::Back);
    EXPECT_EQ(runs, 1);
}

// A key is input as a tap is: under the overlay of a call that the player waits for, it does nothing until the call
// ends, with its reply or its time-out. A call that the client makes by itself holds no key.
TEST_F(CorvaneAppTest, KeysWaitForTheCallUnderTheOverlay) {
    const auto screen = showProbe(false);
    const auto keysHeard = [&] { return screen->backs + screen->menus; };
    const auto form = showProbe(true);
    app->showLoading();
    send("Mobile.bust");
    for (const Key key : {Key::Back, Key::Escape, Key::Menu})
        press(key);
    // Stops a tenth of a second short of the time-out to show that keys are held to the very end;
    // the wait of 0.1 below completes it.
    wait(TIME_OUT_SECONDS - 0.1);
    press(Key::Back);
    EXPECT_EQ(app->activeModal(), form);
    EXPECT_EQ(keysHeard(), 0);
    wait(0.1);
    press(Key::Back);
    EXPECT_EQ(activeModal(), "");
    press(Key::Menu);
    EXPECT_EQ(keysHeard(), 1);

    app->showLoading();
    send("Mobile.bust");
    press(Key::Menu);
    answer("Mobile.bust");
    press(Key::Menu);
    app->updateUser();
    press(Key::Menu);
    // One key was heard before this block. The press under the overlay adds nothing, the one after
    // the reply and the one during the client's own loadUser add one each, which makes 3.
    EXPECT_EQ(keysHeard(), 3);
}

TEST_F(CorvaneAppTest, TheKeysGoToTheActiveViewAndNotToAHiddenTitleBar) {
    int runs = 0;
    // The callback must stay unused throughout: the active screen takes Back for itself, and on
    // the login the key exits the application.
    app->backCallback = call([&] { ++runs; });
    const auto screen = showProbe(false);
    press(Key::Back);
    press(Key::Menu);
    EXPECT_EQ(screen->backs, 1);
    EXPECT_EQ(screen->menus, 1);

    app->showLogin();
    press(Key::Back);
    EXPECT_TRUE(platform.lifecycle->exited());
    EXPECT_EQ(runs, 0);
}

TEST_F(CorvaneAppTest, TheTapThatOpensAMessageDoesNotCloseIt) {
    int closed = 0;
    const auto button = app->addChild(create<Sprite>(), "button");
    // A sprite has no area of its own, so the rectangle gives the tap something to hit.
    button->graphics().drawRect({0, 0, 50, 50}, {});
    button->addEventListener(PointerEvent::CLICK, call([&] { app->showError("First", call([&] { ++closed; })); }));
    tap("button");
    EXPECT_TRUE(shows("First"));
    // Two taps follow at the same spot, and the close function may run for only one of them.
    tapAt({240, 700});
    tapAt({240, 700});
    EXPECT_EQ(closed, 1);
}

TEST_F(CorvaneAppTest, ACallbackCanOpenTheNextModalWithCallbacksOfItsOwn) {
    int done = 0;
    const auto second = call([&] { app->showError("Third", call([&] { ++done; })); });
    // OKAY answers First and opens Second, closing Second opens Third, and dismissing Third brings
    // done to 1. The stray tap and the Refused error must not close the question or replace its
    // callbacks.
    app->showConfirmation("First", 0xFFFFFF, call([&] { app->showError("Second", second); }));
    tapAt({240, 700});
    app->showError("Refused");
    tap("OKAY");
    tap("btnClose");
    EXPECT_TRUE(shows("Third"));
    dismissMessage();
    EXPECT_EQ(done, 1);
}

TEST_F(CorvaneAppTest, AMessageRendersHarmlessMarkupAndStaysOnTheScreen) {
    app->showError("<b>Say</b> &quot;hi&quot;<img src='file:///etc/passwd'>");
    EXPECT_EQ(app->view<ViewModalMessage>()->message(), "Say \"hi\"");
    press(Key::Back);

    // A single word of 5000 letters offers no blank to wrap at, which is the hardest case for the
    // size of a box.
    const std::string endless(5000, 'W');
    app->showConfirmation(endless);
    app->showLoading(endless);
    // A box that equals its own intersection with the stage lies wholly inside it; rounding evens
    // out fractions of a pixel.
    for (const Rect box : {app->activeModal()->bounds(), app->child("loadingScreen")->bounds()})
        EXPECT_EQ(box.intersected(stage->stageRect()).rounded(), box.rounded());
}

TEST_F(CorvaneAppTest, PathsLieOnTheGamesWebServer) {
    EXPECT_EQ(webAddress("/images/a.png"), "https://game.test/images/a.png");
    EXPECT_EQ(webAddress("images/a.png"), "https://game.test/images/a.png");
    EXPECT_EQ(webAddress("http://other.test/a.png"), "http://other.test/a.png");
    EXPECT_EQ(webAddress(""), "");
}

using WideDeviceTest = GameTest;

TEST_F(WideDeviceTest, TheShellIsScaledToItsWidth) {
    struct WideApp : CorvaneApp {
        void construct() override {
            // The device has to be set before the base class builds the shell, since the layout is
            // scaled to it.
            setDevice(MobileApplicationDevice::IPHONE_FULLSCREEN);
            CorvaneApp::construct();
        }
    };
    const auto wide = stage->addChild(create<WideApp>());
    EXPECT_NEAR(wide->getViewByName("view_login")->width(), 640, 1e-6);

    wide->loadUser(SESSION);
    answer("Mobile.loadUser", {{"user", userRecord()}});
    const auto main = wide->view<ViewCorvaneApp>();
    // The header of 168 grows with the width from 480 to 640, so 168 * 640 / 480 = 224, and 10
    // more gives 234.
    EXPECT_EQ(main->pane()->position(), (Point{0, 168 * 640 / 480 + 10}));
    // The panel is scaled to a width of 540 and centred: (640 - 540) / 2 = 50. Its scale is 540 /
    // 480 = 1.125, so the button below is expected at 234 + 164 * 1.125 = 418.5.
    EXPECT_EQ(main->currentPanel()->child("bg")->bounds().rounded().x, 50);
    EXPECT_NEAR(Screen(*stage).find("btnCrimes").reachable.at(0).y, 234 + (109 + 55) * 540.0 / 480, 1);

    const auto screen = wide->addView(create<Probe>());
    main->showFullScreen(screen);
    // At 1.2 a screen 480 wide becomes 576, and centring it leaves (640 - 576) / 2 = 32 on the
    // left.
    EXPECT_EQ(screen->scaleX(), 1.2);
    EXPECT_EQ(screen->position(), (Point{32, 0}));
}

using CorvaneAndroidTest = GameTest;

TEST_F(CorvaneAndroidTest, RunsWithoutAttributionAndLogsTheRatingChoice) {
    // The client has to start and sign in without this service, so a null pointer here must be
    // tolerated.
    platform.attribution = nullptr;
    platform.settings.storeHost = "store.test";
    signIn();
    EXPECT_EQ(activeView(), "corvane_app");
    // After the third activation the rating prompt is open, and choosing its first button is
    // logged as rated.
    for (int launches = 0; launches < 3; ++launches)
        platform.lifecycle->dispatchEvent(Lifecycle::ACTIVATE);
    EXPECT_EQ(alerts->open.at(0).title, "How are we doing?");
    alerts->choose(0);
    EXPECT_TRUE(logged("Rating Prompt action=rated"));
}

} // namespace
} // namespace corvane
