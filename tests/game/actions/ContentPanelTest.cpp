/*
 * Runs the content panels on their own, each put in place of the main view's content instead of
 * being reached through the console's buttons. The fixture's show() signs in, builds the panel and
 * calls init and onShow; the test then answers the panel's calls one at a time. The refresh of the
 * user record is left waiting, so a test can decide when a new record arrives and what it changes
 * in rows already on screen.
 */
#include "game/actions/ActionsTest.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/panels/content/CrimePanel.h"
#include "game/mobile/panels/content/EducationPanel.h"
#include "game/mobile/panels/content/TravelPanel.h"

namespace corvane {
namespace {

// Show must come before updateUser, which answers the loadUser call that showing a panel sends.
class ContentPanelTest : public ActionsTest {
protected:
    /// Shows the panel in place of the main view's content, and leaves its refresh of the user record unanswered.
    template <class Panel>
    Ref<Panel> show() {
        signIn({{"brave", 3}});
        // The old content has to go first, because the checks read the text of the whole screen
        // and taps find buttons by their label.
        mainView().removeAllChildren();
        auto panel = mainView().addChild(create<Panel>());
        // The drawn area and panelHeight agree on 700, and both are set before init, so the panel
        // has its size by the time it builds its content.
        panel->graphics().drawRect({0, 0, 480, 700}, {});
        panel->panelHeight = 700;
        panel->init(app);
        panel->onShow();
        return panel;
    }

    void updateUser(const Value::Members& changes) {
        answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord(changes)}});
    }
};

TEST_F(ContentPanelTest, TheBaseNamesItselfAndGroupsItsTabs) {
    const auto panel = show<CorvaneContentPanel>();
    EXPECT_EQ(panel->panelName, "panel");
    EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({SESSION, true}));

    int taps = 0;
    // The label is given only to addTab, so the tap below can find the button only if addTab has
    // written the label on it.
    panel->addTab(panel->addChild(createWithSymbol<TabButton>("TabButtonSub")), call([&] { ++taps; }), "One");
    // A tab without a handler and not yet on the stage must be accepted too.
    panel->addTab(createWithSymbol<TabButton>("TabButtonSub"), {}, "Two");
    tap("One");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(panel->tabManager->selectedTabName(), "One");
}

TEST_F(ContentPanelTest, CrimesAreLoadedOnceAndFollowTheUserUntilHidden) {
    const auto panel = show<CrimePanel>();
    EXPECT_EQ(panel->panelName, "com.nimbrook.sites.corvane.mobile.panels::CrimePanel");
    EXPECT_EQ(lastCall("Mobile.getCrimes").arguments, Value::list());
    answer("Mobile.getCrimes", {{"crimes", Value::list({crime(2, "Forge", 5, "Paper"), crime(1, "Loiter", 2)})}});
    // The player has 3 nerve: enough for Loiter at 2, too little for Forge at 5. The update to 5
    // below meets the cost exactly, which is enough.
    EXPECT_TRUE(showsInOrder({"Petty", "LOITER", "Very Easy", "Paper", "FORGE", "Impossible"}));
    updateUser({{"brave", 5}});
    EXPECT_FALSE(shows("Impossible"));

    tap("COMMIT", 1);
    EXPECT_EQ(lastCall("Mobile.doCrime").arguments, Value::list({SESSION, 2}));
    refuse("Mobile.doCrime", "No ink");
    // This panel shows a refusal in white, not in ERROR_COLOR.
    EXPECT_TRUE(shows("No ink", 0xFFFFFF));
    dismissMessage();

    // Showing the panel again must not fetch the crimes a second time.
    panel->onShow();
    EXPECT_EQ(callCount("Mobile.getCrimes"), 1);
    panel->onHide();
    // With no nerve both crimes would turn "Impossible"; that the word stays away shows that a
    // hidden panel no longer follows the user.
    updateUser({{"brave", 0}});
    EXPECT_FALSE(shows("Impossible"));
}

// Port stays ahead of Home although its level and cost are higher, so nothing sorts this list.
TEST_F(ContentPanelTest, CitiesKeepTheServersOrder) {
    show<TravelPanel>();
    answer("Mobile.getCities", {{"cities", Value::list({city(2, "Port", 9, 400), city(1, "Home", 1, 100)})}});
    EXPECT_TRUE(showsInOrder({"Port", "$400", "Home", "Current City"}));

    tap("TRAVEL");
    EXPECT_TRUE(shows("Traveling to Port..."));
    // The reply holds no cities. The rows move the "Current City" mark, and Home regains its
    // price, from the user record alone.
    answer("Mobile.travel", {{"msg", "Arrived"}, {"user", userRecord({{"city", 2}})}});
    EXPECT_TRUE(shows("Arrived", 0xFFFFFF));
    dismissMessage();
    EXPECT_TRUE(showsInOrder({"Port", "Current City", "Home", "$100"}));
}

TEST_F(ContentPanelTest, OnlyAnUnfinishedCourseMakesTheOthersBusy) {
    show<EducationPanel>();
    // Sums has a time left, "soon", but is also completed. Completion wins, so the course is not
    // under way and Law stays open for enrolling.
    answer("Mobile.getCourses", {{"courses", Value::list({course(2, "Law", 9), course(1, "Sums", 1, "soon", 1)})}});
    EXPECT_TRUE(showsInOrder({"Sums", "COMPLETED", "Law", "ENROLL"}));

    tap("ENROLL");
    refuse("Mobile.takeCourse", "Full");
    EXPECT_TRUE(shows("Full", ERROR_COLOR));
    dismissMessage();

    tap("ENROLL");
    EXPECT_EQ(lastCall("Mobile.takeCourse").arguments, Value::list({SESSION, 2}));
    answer("Mobile.takeCourse",
           {{"msg", "Welcome"}, {"courses", Value::list({course(2, "Law", 1, "1 day"), course(3, "Art", 2)})}});
    dismissMessage();
    EXPECT_TRUE(showsInOrder({"Law", "1 day LEFT", "Art", "BUSY"}));
    EXPECT_FALSE(shows("ENROLL"));
}

} // namespace
} // namespace corvane
