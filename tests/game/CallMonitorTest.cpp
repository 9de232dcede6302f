/*
 * Plays the client against a simulated gateway and checks when the loading overlay goes away and
 * whether the player is told of a failed call. A test sends calls through a probe panel, ends them
 * with a reply, a fault, a lost connection or a time-out, and then looks at the overlay and the
 * open message. A call is made either for the player or by the client itself, and the second kind
 * fails silently unless an overlay waits for it. The overlay is raised before the call that it
 * should wait for. A repeat of a method that is still pending is dropped, which several tests rely
 * on.
 */
#include "game/ProbePanel.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "game/mobile/views/ViewSplashCorvane.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

constexpr const char* CONNECTION_ERROR = "Error connecting to host";

class CallMonitorTest : public GameTest {
protected:
    // The panel member exists before this body runs; the sign-in brings up the main view that then
    // shows it.
    CallMonitorTest() {
        signIn();
        mainView().showPanel(panel);
    }

    void send(std::string_view method) { panel->makeAPICall(method); }
    void sendByItself(std::string_view method) { panel->makeOwnCall(method); }

    void sendWithOverlay(std::string_view method) {
        app->showLoading();
        send(method);
    }

    testing::AssertionResult showsError() const { return shows(CONNECTION_ERROR, ERROR_COLOR); }

    Ref<ProbePanel> panel = create<ProbePanel>("Probe", 0);
};

TEST_F(CallMonitorTest, EveryFailureTakesTheOverlayFreesTheMethodAndIsToldOnce) {
    // The six ways to fail are a fault with and without a request id, a lost connection, an
    // unreadable answer, a reply with an empty record, and silence until the time-out. Each looks
    // up the last call only when it runs, so it hits the call of its own round.
    const std::function<void()> failures[] = {
        [&] {
            gateway->fault(lastCall(), Value::record({{"requestID", lastCall().requestId()}}));
        },
        [&] { gateway->fault(lastCall(), Value::record()); },
        [&] { gateway->dropConnection(lastCall()); },
        [&] { gateway->answerWithGarbage(lastCall()); },
        [&] { gateway->reply(lastCall(), Value::record()); },
        [&] { wait(TIME_OUT_SECONDS); },
    };
    int calls = 0;
    for (const auto& fail : failures) {
        sendWithOverlay("Mobile.doCrime");
        fail();
        EXPECT_FALSE(app->isLoading());
        EXPECT_TRUE(showsError());
        dismissMessage();
        wait(1);
        // A method that was still held as pending would have its repeat dropped, and the count
        // would fall behind the number of rounds.
        ASSERT_EQ(callCount("Mobile.doCrime"), ++calls);
    }
    // Two more time-outs pass to show that no timer of a failed call is left to report it again or
    // to resend it.
    wait(2 * TIME_OUT_SECONDS);
    EXPECT_FALSE(showsError());
    EXPECT_EQ(callCount("Mobile.doCrime"), calls);
}

TEST_F(CallMonitorTest, AnOverlayStaysWithItsOwnCall) {
    send("Mobile.bust");
    send("Mobile.buyDonItem");
    sendWithOverlay("Mobile.getCities");
    // The overlay belongs to getCities, so the failure of bust neither removes it nor shows
    // through it. The error is held back until getCities is answered.
    dropConnection("Mobile.bust");
    EXPECT_TRUE(app->isLoading());
    EXPECT_FALSE(showsError());

    answer("Mobile.getCities");
    EXPECT_FALSE(app->isLoading());
    EXPECT_TRUE(showsError());
}

TEST_F(CallMonitorTest, AnOverlayPassesToACallMadeOnTheReply) {
    sendWithOverlay("Mobile.deleteEvent");
    // The reply names its method without the service prefix. The new call is made while the reply
    // is being delivered, and it inherits the overlay although showLoading is not called again.
    app->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, call([&](AMFLoaderEvent& reply) {
                                         if (reply.methodCalled == "deleteEvent")
                                             send("Mobile.getEvents");
                                     }));
    answer("Mobile.deleteEvent");
    EXPECT_TRUE(app->isLoading());
    answer("Mobile.getEvents");
    EXPECT_FALSE(app->isLoading());
}

TEST_F(CallMonitorTest, AnOverlayForADroppedCallGoesWithTheLastCall) {
    sendByItself("Mobile.getShouts");
    // The repeat is dropped because the first getShouts is pending, so the overlay has no call of
    // its own and must go with the answer to the first.
    sendWithOverlay("Mobile.getShouts");
    answer("Mobile.getShouts");
    EXPECT_FALSE(app->isLoading());
}

TEST_F(CallMonitorTest, AnOverlayForADroppedCallLeavesTheNextRefreshQuiet) {
    send("Mobile.bust");
    // The repeat is dropped here as well. The overlay has to settle on the pending bust; if it
    // waited for the next call to be sent, it would catch the refresh and turn its silent failure
    // into an error.
    sendWithOverlay("Mobile.bust");
    wait(1);
    sendByItself("BlockService.refresh");
    dropConnection("BlockService.refresh");
    EXPECT_TRUE(app->isLoading());
    EXPECT_FALSE(showsError());
    answer("Mobile.bust");
    EXPECT_FALSE(app->isLoading());
}

// Screens hide the overlay on their replies, and on some that are not theirs.
TEST_F(CallMonitorTest, OnlyAReplyThatThePlayerWaitsForTakesTheOverlayAway) {
    // Asks for the overlay to be hidden on every reply, whoever it is for.
    app->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, call([&] { app->hideLoading(); }));
    sendWithOverlay("Mobile.doCrime");
    wait(TIME_OUT_SECONDS);
    dismissMessage();
    // Kept aside now, because it is answered only after its time-out and after newer calls have
    // been recorded.
    const RecordedCall late = lastCall("Mobile.doCrime");
    sendByItself("Mobile.getShouts");
    sendWithOverlay("Mobile.bust");
    app->updateUser();
    for (const char* quiet : {"Mobile.getShouts", "Mobile.loadUser"}) {
        answer(quiet);
        EXPECT_TRUE(app->isLoading()) << quiet;
    }
    gateway->answer(late);
    settle();
    EXPECT_TRUE(app->isLoading()) << "a late reply";
    answer("Mobile.bust");
    EXPECT_FALSE(app->isLoading());
}

// The guard dropped the repeat of a call that the client had made by itself, and the overlay waits for that one.
TEST_F(CallMonitorTest, TheFailureOfACallThatTheOverlayCameToWaitForIsTold) {
    sendByItself("Mobile.getShouts");
    sendWithOverlay("Mobile.getShouts");
    // Only one request went out. It began as a silent call, and the overlay raised later is what
    // makes its time-out worth telling.
    EXPECT_EQ(callCount("Mobile.getShouts"), 1);
    wait(TIME_OUT_SECONDS);
    EXPECT_FALSE(app->isLoading());
    EXPECT_TRUE(showsError());
}

TEST_F(CallMonitorTest, ARefreshFailsSilentlyUnlessThePlayerAskedForIt) {
    sendWithOverlay("BlockService.build");
    sendByItself("BlockService.refresh");
    dropConnection("BlockService.refresh");
    EXPECT_TRUE(app->isLoading());
    // This refresh is sent under the overlay of build and outlives it. Its time-out must stay
    // silent, since that overlay never waited for it.
    sendByItself("BlockService.refresh");
    answer("BlockService.build");
    EXPECT_FALSE(app->isLoading());
    wait(TIME_OUT_SECONDS);
    EXPECT_FALSE(showsError());

    // Who made the call decides, not its method.
    const std::function<void()> askedFor[] = {
        [&] { send("BlockService.refresh"); },
        [&] { sendWithOverlay("BlockService.refresh"); },
        [&] {
            // The call is the client's own, but an overlay raised just before it with no other
            // call to wait for makes the player wait for this one.
            app->showLoading();
            sendByItself("BlockService.refresh");
        },
    };
    for (const auto& ask : askedFor) {
        ask();
        dropConnection("BlockService.refresh");
        EXPECT_TRUE(showsError());
        dismissMessage();
        wait(1);
    }
}

TEST_F(CallMonitorTest, AStandingOverlayGivesWayAndComesBackUntilTheWaitEnds) {
    sendWithOverlay("Mobile.doCrime");
    // A standing overlay is tied to a view and lasts until endStandBy, whatever calls end in the
    // meantime. An error for the player pushes it aside, and it returns once the message is
    // dismissed.
    app->standByWithLoading(*app->activeView(), "Waiting...");
    dropConnection("Mobile.doCrime");
    EXPECT_TRUE(showsError());
    dismissMessage();
    // Gives the client a turn to put the overlay back before the check.
    wait(0);
    EXPECT_TRUE(shows("Waiting..."));

    // A call of its own, made under it, ends quietly and leaves it standing.
    sendByItself("BlockService.refresh");
    dropConnection("BlockService.refresh");
    EXPECT_TRUE(shows("Waiting..."));
    EXPECT_FALSE(showsError());
    send("Mobile.bust");
    dropConnection("Mobile.bust");
    EXPECT_TRUE(showsError());
    dismissMessage();
    wait(0);
    EXPECT_TRUE(app->isLoading());

    app->endStandBy(*app->activeView());
    EXPECT_FALSE(app->isLoading());
    // With the wait over, the same failure and dismissal must no longer bring the overlay back.
    send("Mobile.bust");
    dropConnection("Mobile.bust");
    dismissMessage();
    wait(0);
    EXPECT_FALSE(app->isLoading());
}

TEST_F(CallMonitorTest, AStandingOverlayIsUpOnlyWhileItsScreenIsShown) {
    const Ref<View> screen = app->activeView();
    app->standByWithLoading(*screen, "Waiting...");
    // Another view hides the overlay but does not end the wait, so going back to the first screen
    // shows it again.
    app->showViewByName(ViewSplashCorvane::VIEW_NAME);
    wait(0);
    EXPECT_FALSE(app->isLoading());
    app->showView(screen);
    wait(0);
    EXPECT_TRUE(shows("Waiting..."));
    app->endStandBy(*screen);
    EXPECT_FALSE(app->isLoading());
}

TEST_F(CallMonitorTest, TheErrorIsFlashedOverAForm) {
    app->showViewByName("modal_register");
    sendWithOverlay("Mobile.giveUser");
    dropConnection("Mobile.giveUser");
    wait(0.4);
    EXPECT_TRUE(showsError());
    EXPECT_EQ(activeModal(), "modal_register");
    // The error leaves the form as the active modal, and one Back is enough to close the form.
    press(Key::Back);
    EXPECT_EQ(activeModal(), "");
}

TEST_F(CallMonitorTest, OneErrorWaitsBehindQuestionsAndMessages) {
    send("Mobile.bust");
    send("Mobile.buyDonItem");
    // Both calls time out while the question is open. OKAY runs the callback, so Done opens ahead
    // of the waiting error. The second failure adds no second error, and after two Backs nothing
    // is left.
    app->showConfirmation("Sure?", 0xFFFFFF, call([&] { app->showMessageWithCloseFunction("Done"); }));
    wait(TIME_OUT_SECONDS);
    tap("OKAY");
    EXPECT_TRUE(shows("Done"));
    press(Key::Back);
    EXPECT_TRUE(showsError());
    press(Key::Back);
    EXPECT_EQ(activeModal(), "");
}

TEST_F(CallMonitorTest, ALateReplyTakesTheErrorBack) {
    sendWithOverlay("Mobile.loadProfile");
    wait(TIME_OUT_SECONDS);
    ASSERT_TRUE(showsError());
    answer("Mobile.loadProfile");
    EXPECT_EQ(activeModal(), "modal_profile");

    press(Key::Back);
    // Here the error is still waiting behind Done when the reply arrives, so it is withdrawn
    // before it was ever shown, and Back uncovers nothing.
    send("Mobile.bust");
    app->showMessageWithCloseFunction("Done");
    wait(TIME_OUT_SECONDS);
    answer("Mobile.bust");
    EXPECT_TRUE(shows("Done"));
    press(Key::Back);
    EXPECT_EQ(activeModal(), "");
}

// The form that sent such a call has closed, and the error would have brought back what it was opened from.
TEST_F(CallMonitorTest, ALateReplyTellsWhatTheServerDidInPlaceOfTheError) {
    struct Case {
        const char* what;
        std::function<void()> reply;
        std::optional<Color> toldIn;
        const char* told;
    };
    const Case cases[] = {
        {"a message",
         [this] {
             answer("Mobile.giveUser", {{"msg", "You sent $5 to Rosa."}});
         },
         CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE, "You sent $5 to Rosa."},
        {"a refusal", [this] { refuse("Mobile.giveUser", "Rosa has left town."); }, ERROR_COLOR, "Rosa has left town."},
        {"nothing to tell", [this] { answer("Mobile.giveUser"); }, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int closed = 0;
        sendWithOverlay("Mobile.giveUser");
        wait(TIME_OUT_SECONDS);
        ASSERT_TRUE(showsError());
        // The close function belongs to the error message and must run exactly once. When the
        // reply has something to tell, the new message takes the function over, so closed stays 0
        // until the dismissal. When it has nothing to tell, the error closes at once and closed is
        // already 1.
        app->view<ViewModalMessage>()->setOnCloseFunction(call([&] { ++closed; }));
        c.reply();
        EXPECT_FALSE(showsError());
        if (c.toldIn) {
            EXPECT_TRUE(shows(c.told, *c.toldIn));
            EXPECT_EQ(closed, 0);
            dismissMessage();
        }
        EXPECT_EQ(activeModal(), "");
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(CallMonitorTest, ALateReplyThatAScreenTellsIsToldAsTheScreenTellsIt) {
    int askedAgain = 0;
    sendWithOverlay("Mobile.buyItem");
    wait(TIME_OUT_SECONDS);
    // The listener stands for a screen with its own wording. That wording wins over the msg of the
    // server, and closing it runs the callback of the screen.
    app->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, call([&](AMFLoaderEvent& reply) {
                                         if (reply.methodCalled == "buyItem")
                                             app->showMessageWithCloseFunction("Bought.", 0xFFFFFF,
                                                                               call([&] { ++askedAgain; }));
                                     }));
    answer("Mobile.buyItem", {{"msg", "You bought a Crowbar."}});
    EXPECT_TRUE(shows("Bought."));
    dismissMessage();
    EXPECT_EQ(askedAgain, 1);
}

} // namespace
} // namespace corvane
