/*
 * Checks the driver's text commands, first one by one on a hand-built stage, then as scenarios
 * against the running app. Commands go through run() for a single result or play() for a script,
 * and their effect is read from the screen, the clock, the recorded clicks or the transport's
 * calls. Tests that tamper with the start of the app set beforeLaunch before their first command.
 */
#include "platform/display/TextField.h"
#include "platform/services/Alerts.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/MemorySecretStore.h"
#include "support/DriverTest.h"

namespace corvane {
namespace {

/// The driver's commands, on a stage that the test fills in place of the game.
class DriveCommandsTest : public DriverTest {
protected:
    DriveCommandsTest() {
        // `stage` is bound by its initializer before this body runs, so the app's own content is
        // already there to be cleared.
        stage.removeAllChildren();
        // Listens on the stage for clicks that bubble up, and notes the name of the object that
        // was hit, not of the stage.
        stage.addEventListener(PointerEvent::CLICK, callback(owner, [this](Object&, PointerEvent& click) {
                                   tapped += static_cast<DisplayObject*>(click.target())->name() + " ";
                               }));
    }

    static Ref<TextField> label(Sprite& parent, const std::string& text, Point position) {
        auto field = parent.addChild(create<TextField>());
        field->setText(text);
        field->setPosition(position);
        field->setSize(100, 30);
        // Lets a touch pass through the text to the box behind it, so `tapped` gets the box's
        // name.
        field->setMouseEnabled(false);
        return field;
    }

    static Ref<Sprite> box(Sprite& parent, const std::string& name, const Rect& area, double opacity = 1) {
        auto sprite = parent.addChild(create<Sprite>(), name);
        sprite->graphics().drawRect(area, {0x336699, opacity});
        return sprite;
    }

    // Empty when the command succeeds.
    std::string errorOf(std::string_view command) { return driver().run(command).error; }

    Stage& stage = driver().application().stage();
    Ref<Object> owner = create<Object>();
    std::string tapped;
};

TEST_F(DriveCommandsTest, TextsListsOnlyWhatCanBeSeenInReadingOrder) {
    // Two pixels higher than the next label, yet listed after it: texts at nearly the same height
    // count as one line and go from left to right.
    label(stage, "two\nlines", {200, 98})->setTextColor(0x00AB00);
    label(stage, "secret", {10, 100})->setDisplayAsPassword(true);
    const auto pane = stage.addChild(create<Sprite>());
    pane->setScale(2);
    // Half black turns the white text into the #808080 expected below.
    pane->setTint(Tint{0x000000, 0.5});
    pane->setMask(box(*pane, "mask", {0, 0, 100, 20}));
    // At scale 2 it spans y 10 to 70 and the mask ends at 40. Partly visible is enough, and the
    // whole area is listed.
    label(*pane, "half in", {0, 5});

    // Starts at 20 * 2 = 40, just where the mask ends.
    label(*pane, "masked out", {0, 20});
    label(stage, "hidden", {})->setVisible(false);
    label(stage, "off the stage", {480, 0});
    label(stage, " ", {});
    const auto faded = stage.addChild(create<Sprite>());
    faded->setAlpha(0);
    label(*faded, "transparent", {});

    EXPECT_EQ(driver().run("texts").output, "0 10 200 60 #808080 half in\n"
                                            "10 100 100 30 #FFFFFF ••••••\n"
                                            "200 98 100 30 #00AB00 two\\nlines\n");
    // A backslash and n stand for a break inside a text, while a real line break ends the command.
    // The password is searched as its dots, so "secret" is not found.
    EXPECT_TRUE(play("expect o\\nli\nreject secret\nreject masked"));
    EXPECT_EQ(errorOf("expect hidden"), "no text contains \"hidden\"");
    EXPECT_EQ(errorOf("reject half"), "the screen shows \"half in\"");
}

TEST_F(DriveCommandsTest, TapCountsTheMatchesThatATouchCanReach) {
    label(*box(stage, "covered", {0, 0, 100, 30}), "BUY", {0, 0});
    // Takes the touches meant for "covered", whose BUY is therefore left out of the count.
    box(stage, "modal", {0, 0, 480, 40}, 0.5);
    box(stage, "glassOnModal", {0, 0, 480, 40}, 0);
    label(*box(stage, "third", {0, 200, 100, 30}), "BUY", {0, 200});
    box(stage, "second", {200, 97, 100, 30});
    label(stage, "BUY", {200, 97});
    label(stage, "BUY", {0, 100});
    // Drawn over its label with no opacity: it hides nothing, but still gets the touch.
    box(stage, "first", {0, 100, 100, 30}, 0);
    label(*box(stage, "rank", {0, 300, 100, 30}), "BUY#1", {0, 300});
    box(stage, "tick", {0, 400, 30, 30})->setAlpha(0);

    // Reading order makes "first" at y 100 come before "second" at y 97. A text that really reads
    // "BUY#1" wins over the first match of BUY, and the bare point 250 110 lies in "second".
    EXPECT_TRUE(play("tap BUY\ntap BUY#2\ntap BUY#3\ntap BUY#1\ntap tick\ntap 250 110"));
    EXPECT_EQ(tapped, "first second third rank tick second ");
    EXPECT_EQ(errorOf("tap BUY#4"), "a touch can reach 3 of \"BUY\"");
    EXPECT_EQ(errorOf("tap covered"), "\"covered\" is covered by something else");
    // Only a whole text or name matches, never a part.
    EXPECT_EQ(errorOf("tap BU"), "\"BU\" is not on the screen");
}

TEST_F(DriveCommandsTest, ColorAllowsALittleDifference) {
    box(stage, "picture", {100, 100, 20, 20});
    // The channels differ from #336699 by 3, 6 and 7, which passes; below, blue alone is off by
    // 51, which does not.
    EXPECT_EQ(errorOf("color 110 110 #3060A0"), "");
    EXPECT_EQ(errorOf("color 110 110 #3366CC"), "the colour there is #336699");
}

TEST_F(DriveCommandsTest, TypingGoesOverTheSelectionAndKeepsItsBlanks) {
    const auto field = label(stage, "old", {});
    field->setInput(true);
    field->setMouseEnabled(true);
    stage.setFocus(nullptr);
    EXPECT_EQ(errorOf("type x"), "no field has the focus");
    // One blank ends the command word and the second belongs to the text. The "#" starts no
    // comment here, the carriage return is dropped, and backspace then takes the "!".
    EXPECT_TRUE(play("tap old\nkey select-all\ntype  né #2!\r\nkey backspace"));
    EXPECT_EQ(field->text(), " né #2");
}

TEST_F(DriveCommandsTest, BadCommandsAreErrorsAndChangeNothing) {
    const double before = Clock::current().now();
    for (const char* command : {"jump", "tap", "tap 480 0", "tap #1", "drag 1 2 3", "drag 1 2 3 x", "key f1", "wait",
                                "wait -1", "wait 1e99", "wait NaN", "expect", "reject ", "shot /nowhere/a.png"})
        EXPECT_FALSE(driver().run(command)) << command;
    // A refused wait must not have moved the clock, not even in part.
    EXPECT_EQ(Clock::current().now(), before);
    EXPECT_EQ(tapped, "");
}

TEST_F(DriveCommandsTest, AnAlertCanBeSeenAndTapped) {
    // No button has this index, so a handler that never ran cannot pass for a choice of button 0.
    int chosen = -1;
    Platform::current().alerts->show(
        {"Title", "Text", {"Update Now", "Later"}, callback(owner, [&](Object&, int button) { chosen = button; })});
    EXPECT_TRUE(play("expect Title\ntap Later\nreject Title"));
    EXPECT_EQ(chosen, 1);
}

using DriveTest = DriverTest;

TEST_F(DriveTest, ACallThatIsMadeDuringAWaitIsAnsweredAtOnce) {
    // Holds back only the first call, far beyond the 100 seconds waited below. The login view can
    // thus only come from the second call, which finds no rule and is answered during the wait.
    beforeLaunch = [](InterceptingTransport& transport) { transport.delayNext("Mobile.loadApp", 1000); };
    EXPECT_TRUE(play("expect Connecting\nwait 100\nexpect SIGN IN"));
    EXPECT_EQ(network().calls.count("Mobile.loadApp"), 2);
}

TEST_F(DriveTest, WaitingAndRestartingMoveTheServersClockToo) {
    std::vector<double> serverTimes;
    beforeLaunch = [&](InterceptingTransport& transport) {
        // Used only to read the envelope, which goes on unchanged. Each launch adds a rule, so
        // each loadApp call gives one time.
        transport.rewriteNext("Mobile.loadApp",
                              [&](const Value& reply) { serverTimes.push_back(reply["curtime"].toNumber()); });
    };
    ASSERT_TRUE(play("wait 30\n@restart 86400"));
    // 30 seconds waited and 86400 spent closed.
    EXPECT_EQ(serverTimes.at(1) - serverTimes.at(0), 86430);
}

TEST_F(DriveTest, ARestartKeepsFilesAndSecretsAlsoAfterTheApplicationHasLeft) {
    // Starts the app first, so that the store and secrets below belong to its platform.
    driver();
    KeyValueStore store("note");
    store.data().set("kept", true);
    store.flush();
    Platform::current().secrets->write("password", "omerta", {});

    // The back key makes the app leave, so this restart begins with no app on the screen.
    ASSERT_TRUE(play("expect SIGN IN\nkey back\nreject SIGN IN\n@restart\nexpect SIGN IN"));
    EXPECT_TRUE(KeyValueStore("note").data()["kept"].truthy());
    EXPECT_EQ(static_cast<MemorySecretStore&>(*Platform::current().secrets).secrets.at("password"), "omerta");
}

TEST_F(DriveTest, AScenarioStopsAtItsFirstFailureAndShowsTheScreen) {
    const std::string report = play("# note\n\nexpect Nothing\nkey back").message();
    EXPECT_TRUE(report.starts_with("script:3: expect Nothing\nerror: no text contains")) << report;
    EXPECT_TRUE(text::contains(report, " SIGN IN\n")) << report;
    EXPECT_FALSE(play("@no-such-steps"));
    // Passes only because the script stopped before its "key back".
    EXPECT_TRUE(play("expect SIGN IN"));
}

} // namespace
} // namespace corvane
