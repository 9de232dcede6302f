/*
 * Checks the crime, scavenge and gym screens and some of the widgets on them. The screen tests
 * sign in, tap a tab, look at the call the tap sent and then answer or refuse it by hand, so a
 * screen can also be read while its call still waits. The widget tests need no sign-in or server:
 * they put one row, slider or strip on the stage and drive its methods directly. Step order
 * matters throughout, because many checks compare what is shown before and after a single reply.
 */
#include "framework/components/swipepane/SwipePanePaginated.h"
#include "game/actions/ActionsTest.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/actions/CrimeDisplayObject.h"
#include "game/mobile/views/actions/ExploreResultDisplayObject.h"
#include "game/mobile/views/actions/SnackBar.h"
#include "game/mobile/views/actions/TrainSlider.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

// A quantity of 0 stands for a snack the player has run out of; the tests expect the strip to
// leave such a record out.
Value snack(int id, const char* name, int quantity) {
    return Value::record({{"id", id}, {"name", name}, {"quantity", quantity}});
}

// Each label is tested at the top of its band, because a bound belongs to the band below it: a
// will of 100.5 reads "Very Easy", while exactly 100 is already "Easy", and exactly 80 is
// "Moderate".
TEST_F(ActionsTest, ADifficultyBeginsJustAboveItsBound) {
    const auto user = create<UserObject>();
    user->level = 1;
    user->brave = 5;
    const auto row = stage->addChild(create<CrimeDisplayObject>());
    row->init(crime(1, "Loiter", 5));
    const std::pair<double, const char*> bands[] = {{100.5, "Very Easy"}, {100, "Easy"},     {80, "Moderate"},
                                                    {60, "Hard"},         {30, "Very Hard"}, {0, "Impossible"}};
    for (const auto& [will, label] : bands) {
        user->will = will;
        row->grade(*user);
        // The row can be used even when graded "Impossible", since the player's nerve of 5 covers
        // the crime's cost of 5.
        EXPECT_TRUE(row->active());
        // The line breaks on both sides force a whole-line match; without them "Easy" would also
        // be found inside "Very Easy", and "Hard" inside "Very Hard".
        EXPECT_TRUE(text::contains(screenText(), "\n" + std::string(label) + "\n")) << will;
    }
}

TEST_F(ActionsTest, CrimesAreOrderedByNerveAndRegradedByTheirOwnReply) {
    signIn({{"brave", 9}});
    tap("btnCrimes");
    EXPECT_EQ(callCount("Mobile.getCrimes"), 1);
    const char* paperwork = "Paperwork for the very patient, the very desperate and the very well connected";
    // Arson's nerve is sent as the text "9" and comes first in the reply, yet it must sort as a
    // number after 2 and 5. The long category of Forge splits the two "Petty" crimes, so that
    // heading is shown twice, and the long one is cut with an ellipsis.
    answer("Mobile.getCrimes",
           {{"crimes", Value::list({crime(3, "Arson", "9"), crime(1, "Loiter", 2), crime(2, "Forge", 5, paperwork)})}});
    EXPECT_TRUE(showsInOrder({"Petty", "LOITER", "Paperwork for", "…", "FORGE", "Petty", "ARSON"}));

    // Button indexes count from 0 in the order shown, so 2 is Arson, whose id is 3.
    tap("COMMIT", 2);
    EXPECT_EQ(lastCall("Mobile.doCrime").arguments, Value::list({SESSION, 3}));
    const Value outcome = Value::record({{"result", "Done"}, {"item", Value::record({{"msg", "A match"}})}});
    // The same reply carries the outcome and a user record with no nerve left. The rows must take
    // their new grades from that record, without another request for the crimes.
    answer("Mobile.doCrime", {{"crime", outcome}, {"user", userRecord({{"brave", 0}})}});
    EXPECT_TRUE(shows("Done\\n\\nA match.", 0xFFFFFF));
    dismissMessage();
    EXPECT_FALSE(shows("Very Easy"));
    // With 0 nerve even the cheapest crime, at 2, is out of reach, so the tap sends nothing and
    // the count stays at 1.
    tap("COMMIT");
    EXPECT_EQ(callCount("Mobile.doCrime"), 1);
}

// Covers how the pin's place and the amount depend on each other when the limits change. The steps
// build on one another, since a later init keeps the pin where the earlier step left it.
TEST_F(ActionsTest, TheSlidersPinStaysWithinWhatThePlayerHas) {
    const auto slider = stage->addChild(create<TrainSlider>());
    slider->setPosition(100, 100);
    const auto pinX = [&] { return slider->child("pin")->x(); };
    slider->init(30, 100);
    EXPECT_EQ(slider->value(), 30);
    // 30 of 100 puts the pin three tenths along a track of 155. Its x is relative to the slider,
    // so the slider's own offset of 100 plays no part.
    EXPECT_DOUBLE_EQ(pinX(), 46.5);

    slider->init(100, 100);
    EXPECT_EQ(slider->value(), 30) << "more to spend does not move the pin";
    // The argument is a fraction of the track, so 7 is far past the end and must be held at the
    // full amount.
    slider->setPinPosByPerc(7);
    EXPECT_EQ(slider->value(), 100);

    // The player may hold more than the stated maximum. The pin already stands at the end of the
    // track, and the end now means 140 rather than 100.
    slider->init(140, 100);
    EXPECT_EQ(slider->value(), 140);
    EXPECT_DOUBLE_EQ(pinX(), TrainSlider::TRACK_LENGTH);

    // With nothing to spend and a maximum of 0, the share 0/0 has no value; the pin has to rest at
    // the start.
    slider->init(0, 0);
    EXPECT_EQ(pinX(), 0);
    EXPECT_EQ(screenText(), "0\n");
}

// Several cases also hold a weaker outcome, which must not show. The precedence runs mugged, exp,
// jail, damage, item; damage of 12 therefore hides the cash found with it.
TEST_F(ActionsTest, AScavengeShowsItsWeightiestOutcome) {
    const Value cash = Value::record({{"name", "Cash"}, {"image", "cash.png"}, {"quantity", 1250}});
    const Value single = Value::record({{"name", "Watch"}, {"image", "watch.png"}, {"quantity", 1}});
    const std::tuple<Value::Members, std::string, std::string> cases[] = {
        {{{"mugged", 30}, {"exp", 4}, {"damage", 9}}, "https://game.test/images/explore/mug.png", "$30\n"},
        {{{"exp", "40"}, {"jail", 1}}, "https://game.test/images/explore/exp.png", "40 exp\n"},
        {{{"jail", 5}, {"damage", 9}}, "https://game.test/images/explore/jail.png", ""},
        {{{"damage", 12}, {"item", cash}}, "https://game.test/images/explore/hospital.png", "12 dmg\n"},
        {{{"item", cash}}, "cash.png", "$1,250\n"},
        {{{"item", single}}, "watch.png", ""},
        {{}, "", ""},
    };
    // One row serves all cases, so init must also clear what the case before left behind, such as
    // "40 exp" ahead of the jail case, which has no amount.
    const auto row = stage->addChild(create<ExploreResultDisplayObject>());
    for (const auto& [members, image, amount] : cases) {
        const Value result = Value::record(members);
        result.set("msg", "&quot;Psst&quot;");
        row->init({}, result, 480);
        // The chosen picture is read from the row's own data under "item", even for outcomes that
        // came without an item.
        EXPECT_EQ(row->data()["item"]["image"].toText(), image);
        EXPECT_EQ(screenText(), "\"Psst\"\n" + amount);
        // A row with a picture has a fixed height of 110; without one it is as tall as its text
        // plus 20.
        EXPECT_DOUBLE_EQ(row->height(), image.empty() ? row->child<TextField>("txtResults")->height() + 20 : 110);
    }
}

TEST_F(ActionsTest, ARefusedScavengeKeepsTheResultsBeforeIt) {
    signIn({{"turns", 5}});
    tap("btnExplore");
    answerAs("Mobile.loadUser", "updateUser");
    tap("SCAVENGE");
    // The slider was not touched, so the scavenge spends all 5 turns.
    EXPECT_EQ(lastCall("Mobile.explore").arguments, Value::list({SESSION, 5}));
    const Value results = Value::list({Value::record({{"msg", "An old boot"}})});
    answer("Mobile.explore", {{"results", Value::record({{"results", results}})}});

    tap("SCAVENGE");
    refuse("Mobile.explore", "Curfew");
    EXPECT_TRUE(shows("Curfew", ERROR_COLOR));
    EXPECT_TRUE(shows("An old boot"));
}

// An empty list and a missing list mean different things: the first empties the strip, while a
// refusal brings no list and must leave the strip as it was.
TEST_F(ActionsTest, TheSnackStripFollowsTheListOfAReplyButNotItsAbsenceFromARefusal) {
    signIn();
    tap("btnGym");
    answer("Mobile.getGymItems", {{"items", Value::list({snack(9, "Crumbs", 0), snack(1, "Egg", 1)})}});
    EXPECT_FALSE(shows("Crumbs"));

    tap("USE");
    EXPECT_TRUE(shows("Using Egg..."));
    // The use is logged when the call is sent, before the reply is known.
    EXPECT_TRUE(logged("Used Snackbar Item"));
    refuse("Mobile.useItemGym", "Not hungry");
    EXPECT_TRUE(shows("Not hungry", ERROR_COLOR));
    dismissMessage();
    EXPECT_TRUE(shows("Egg"));

    tap("USE");
    // The Egg comes back with quantity 0 and gives way to the Steak. No message has to be
    // dismissed here, as the waiting notice closes with the reply.
    answer("Mobile.useItemGym", {{"items", Value::list({snack(1, "Egg", 0), snack(2, "Steak", 1200)})}});
    EXPECT_EQ(activeModal(), "");
    EXPECT_FALSE(shows("Egg"));
    EXPECT_TRUE(showsInOrder({"Steak", "x1,200"}));

    tap("USE");
    EXPECT_EQ(lastCall("Mobile.useItemGym").arguments, Value::list({SESSION, 2}));
    answer("Mobile.useItemGym", {{"items", Value::list()}});
    EXPECT_TRUE(shows("NO SNACKS"));
}

// Four records leave two pages, since the Steak has run out and the Fig arrives with quantity 0.
// The open page was 2, counted from 0, so it has to drop to 1, where the Tonic now stands.
TEST_F(ActionsTest, ASnackThatRunsOutLeavesItsPlaceToTheNextAndThePageInRange) {
    const auto bar = stage->addChild(create<SnackBar>(nullptr, SnackBar::UseHandler{}));
    const auto strip = bar->child<SwipePanePaginated>("snackBarSwipePane");
    bar->fill(Value::list({snack(1, "Egg", 1), snack(2, "Steak", 1), snack(3, "Tonic", 1)}));
    strip->setPage(2, false, true);

    bar->reconcile(Value::list({snack(1, "Egg", 1), snack(2, "Steak", 0), snack(3, "Tonic", 1), snack(4, "Fig", 0)}));
    EXPECT_EQ(strip->pages(), 2);
    EXPECT_EQ(strip->page(), 1);
    wait(1);
    EXPECT_TRUE(shows("Tonic"));
    EXPECT_FALSE(shows("Steak") || shows("Fig"));
}

TEST_F(ActionsTest, TheGymKeepsItsStatAcrossTabsAndPaintsNothingWhileIdle) {
    signIn({{"energy", 30}});
    tap("btnGym");
    answerAll();
    tap("Labor");
    tap("CRIMES");
    answerAll();
    tap("GYM");
    answer("Mobile.getGymItems", {{"items", Value::list({snack(1, "Egg", 1), snack(2, "Steak", 1)})}});

    wait(5);
    // Drawing a frame first settles the paint that is still due; only then does a later need to
    // paint prove that something changed while the screen was idle.
    display.frame();
    wait(10);
    EXPECT_FALSE(stage->needsPaint());

    // "Labor" was chosen before the visit to the crimes tab and is not tapped again, so the stat
    // in this call shows that the choice survived.
    tap("TRAIN");
    EXPECT_TRUE(shows("Training labor 30 times..."));
    EXPECT_EQ(lastCall("Mobile.train").arguments, Value::list({SESSION, "labor", 30}));
    EXPECT_TRUE(logged("Trained @ Gym"));
}

} // namespace
} // namespace corvane
