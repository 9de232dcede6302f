/*
 * These tests run the main view with a small tree of probe panels in it: top holds the tabs, bank
 * and job sit behind them, and each probe records the replies it hears. Layout is checked by
 * looking up objects by name in the display tree, and the rules for calls by counting what reached
 * the gateway and answering it with tags. The fixture signs in while it is constructed, so a test
 * starts on a view that already has its user.
 */
#include "framework/components/swipepane/Scrollbar.h"
#include "framework/components/swipepane/SwipePaneScroll.h"
#include "game/ProbePanel.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/panels/PanelNames.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

using Tags = std::vector<std::string>;

class MainViewTest : public GameTest, public ProbeTree {
protected:
    MainViewTest() {
        signIn();
        view = refTo(&mainView());
    }

    /// The first object of that name below `root`.
    template <class T = Sprite>
    static Ref<T> find(const Ref<DisplayObject>& root, std::string_view name) {
        // The search goes depth first and includes the root. A match of another type gives null,
        // so the callers above move on to its siblings, but nothing below that object is searched.
        if (root->name() == name)
            return std::dynamic_pointer_cast<T>(root);
        for (const auto& child : root->children())
            if (auto found = find<T>(child, name))
                return found;
        return nullptr;
    }

    // Gives screen coordinates, rounded to whole numbers. A missing object yields an empty Rect,
    // so a comparison fails instead of the test crashing.
    Rect boundsOf(std::string_view name) {
        const auto object = find(view, name);
        return object ? object->globalMatrix().map(object->localBounds()).rounded() : Rect{};
    }

    // The tag turns up in the replies of whichever probe hears the call, which shows where a reply
    // went.
    void answerTagged(const RecordedCall& call, std::string_view tag) {
        gateway->answer(call, Value::record({{"tag", tag}}));
    }

    /// Both of these tabs fill their list with one method.
    void showTwinLists() {
        // Set before showPanel, because showing bank already sends its call. The method is the
        // same for both tabs, and only the panelName argument tells their calls apart.
        for (const auto& tab : {bank, job})
            tab->whenShown = [](ProbePanel& self) { self.callWithLoading("...", "Mobile.getUsers", self.panelName); };
        view->showPanel(top);
    }

    Ref<ViewCorvaneApp> view;
    // Bound before the constructor's body runs, so the gateway has to exist once the GameTest base
    // is built, and must not be replaced later.
    CallLog& calls = gateway->calls;
};

TEST_F(MainViewTest, RowsTheTitleBarAndThePaneStackBelowTheConsole) {
    view->showPanel(top);
    tap("tabJOBS");
    EXPECT_EQ(boundsOf("tabJOBS"), (Rect{240, 168, 235, 45}));
    // The second row starts 46 below the first: a tab is 45 high, with a gap of 1.
    EXPECT_EQ(boundsOf("tabCAREER"), (Rect{162, 214, 156, 45}));
    EXPECT_TRUE(find<TabButton>(view, "tabJOBS")->selected());
    EXPECT_FALSE(find<TabButton>(view, "tabBANK")->selected());
    EXPECT_FALSE(find<TabButton>(view, "tabCAREER")->selected());
    // Two rows of tabs and a margin of 10 put the pane at 270. With no tabs at all it is 178, as
    // at the end of this test.
    EXPECT_EQ(view->pane()->y(), 168 + 2 * 46 + 10);

    tap("tabBANK");
    bank->showHeader("Title");
    // CAREER is in the row that came with JOBS, so it has to leave with it, and the title bar
    // takes its place at 214.
    EXPECT_FALSE(find(view, "tabCAREER"));
    EXPECT_FALSE(find<TabButton>(view, "tabJOBS")->selected());
    EXPECT_EQ(find(view, "header")->y(), 168 + 46);
    // The pane gives up height for the rows above it, so its lower edge stays at 719.
    EXPECT_EQ(view->pane()->y() + view->pane()->getMaskArea().bottom(), 719);

    press(Key::Back);
    EXPECT_FALSE(find(view, "tabBANK") || find(view, "header"));
    EXPECT_EQ(view->pane()->y(), 178);
}

TEST_F(MainViewTest, APanelReopensOnItsLastTabAlsoAfterALogOut) {
    view->showPanel(top);
    tap("tabJOBS");
    app->showLogin();
    signIn();
    EXPECT_EQ(view->currentPanel()->panelName, panel_names::LANDING_PAGE);

    // A second tree of new panels with the same names. It opens on JOBS only if the choice is
    // remembered outside the panels and outlives the log-out.
    const ProbeTree again;
    view->showPanel(again.top);
    EXPECT_TRUE(again.top->isShowing(again.jobs.get()));
}

TEST_F(MainViewTest, TheLandingTilesChooseATabOfActions) {
    for (const auto& [y, tab] : {std::pair{340.0, "CRIMES"}, {470.0, "EXPLORE"}, {600.0, "GYM"}}) {
        view->setActivePanelByName(panel_names::LANDING_PAGE);
        EXPECT_FALSE(find<TabButton>(view, "btnActions")->selected());
        // The overlay of a panel that is still loading could otherwise take the tap meant for the
        // tile.
        app->hideLoading();
        tapAt({240, y});
        EXPECT_EQ(view->currentPanel()->name(), panel_names::ACTIONS);
        EXPECT_TRUE(find<TabButton>(view, "btnActions")->selected());
        EXPECT_TRUE(logged(std::string("CVPanelActions): ") + tab));
    }
}

TEST_F(MainViewTest, APanelThatIsLeftIsFreedAndAnUnknownOneChangesNothing) {
    tap("btnPlaces");
    answer("Mobile.getCities");
    // Weak references, since a strong one held by the test would keep the panel and its pane alive
    // and defeat the check at the end.
    const Weak<CVPanel> places = view->currentPanel();
    const Weak<SwipePaneScroll> pane = view->pane();
    view->setActivePanelByName("CVPanelNowhere");
    EXPECT_EQ(view->currentPanel(), places.lock());
    press(Key::Back);
    EXPECT_TRUE(places.expired());
    EXPECT_TRUE(pane.expired());
}

TEST_F(MainViewTest, BackRunsOnlyTheActionOfTheBarOnTheScreen) {
    int backs = 0;
    view->showPanel(top);
    bank->showHeader("Title", "", {}, call([&] { ++backs; }));
    press(Key::Back);
    tap("btnBack");
    // The key and the button on the bar each run the action once.
    EXPECT_EQ(backs, 2);

    bank->hideHeader();
    // With the bar hidden its action must not run. Back falls through to the view and leads to the
    // landing page.
    press(Key::Back);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(view->currentPanel()->panelName, panel_names::LANDING_PAGE);
}

TEST_F(MainViewTest, APanelCanReplaceAndRemoveItsTabs) {
    view->showPanel(top);
    // The panel's own list replaces the tabs of its sub-panels, so BANK disappears although bank
    // is still showing.
    top->setHeaderButtons({TabButton::make("TabButtonTop", {}, "OWN", {})});
    EXPECT_TRUE(shows("OWN"));
    EXPECT_FALSE(shows("BANK"));
    bank->removeHeaderButtons();
    EXPECT_TRUE(shows("OWN")) << "a container keeps that request to itself";
    top->removeHeaderButtons();
    EXPECT_FALSE(shows("OWN"));
}

TEST_F(MainViewTest, TheScrollbarOfAResizedPaneIsLight) {
    view->showPanel(top);
    bank->updatePanelHeight(2000);
    view->resizePane(400, 300);
    view->pane()->forceMove(-30);
    wait(0.2);
    const Image& thumb = *view->pane()->scrollbar()->thumb()->bitmapData().image();
    // Reads the blue byte at the middle of the thumb, which is enough to tell a light thumb from a
    // dark one.
    EXPECT_GT(thumb.pixel(thumb.width() / 2, thumb.height() / 2) & 0xFF, 0x60u);
}

TEST_F(MainViewTest, OnlyATallPanelScrollsAndTheTopStripBringsItBack) {
    const auto dragUp = [&] {
        pointer.press({240, 600});
        for (double y = 590; y >= 400; y -= 10)
            pointer.move({240, y});
        // The finger rests before it lets go, so that the drag does not end in a fling. The second
        // advance lets the pane come to rest before it is measured.
        clock.advance(1000);
        pointer.release({240, 400});
        clock.advance(2000);
        return view->pane()->container()->y();
    };
    view->showPanel(top);
    bank->updatePanelHeight(400);
    // A panel of 400 fits into the pane, so the drag must not move it.
    EXPECT_EQ(dragUp(), 0);

    bank->updatePanelHeight(2000);
    const double offset = dragUp();
    EXPECT_LT(offset, -100);
    // With false the new height must leave the scroll offset alone.
    bank->updatePanelHeight(2100, false);
    EXPECT_EQ(view->pane()->container()->y(), offset);

    tap("tapStrip");
    clock.advance(2000);
    EXPECT_EQ(view->pane()->container()->y(), 0);
    // Paints what the scrolling left over, so that the next paint shows only what changed at rest.
    display.paint();
    clock.advance(10'000);
    EXPECT_TRUE(display.paint().empty()) << "at rest nothing is painted";
}

TEST_F(MainViewTest, ARepeatedCallIsDroppedUntilTheFirstHasEnded) {
    showTwinLists();
    // The different argument does not help: while a call is open, another one to the same method
    // is dropped.
    bank->makeAPICall("Mobile.getUsers", "page 2");
    answerTagged(calls.last(), "first");
    EXPECT_EQ(calls.count("Mobile.getUsers"), 1);
    EXPECT_EQ(bank->replies, Tags{"first"});

    bank->makeAPICall("Mobile.getUsers", "page 2");
    // The second call is never answered. After this time it no longer blocks the method, so the
    // third goes out.
    clock.advance(20'000);
    bank->makeAPICall("Mobile.getUsers", "page 2");
    EXPECT_EQ(calls.count("Mobile.getUsers"), 3);
}

TEST_F(MainViewTest, ATabWhoseRequestWasDroppedGetsItsOwnListAndNotTheOthers) {
    showTwinLists();
    top->setActiveSubPanelByName("JOBS");
    answerTagged(calls.last(), "the bank's");
    // The bank's reply frees the method, and the request that JOBS could not send goes out now.
    // The overlay stays up in between, since the player still waits for that list.
    EXPECT_TRUE(app->isLoading());
    // The argument is the panelName, which differs from the tab's name JOBS, and it proves that
    // this is the job's call.
    EXPECT_EQ(calls.last().arguments.at(0), Value("YOUR JOB"));

    answerTagged(calls.last(), "its own");
    EXPECT_EQ(job->replies, Tags{"its own"});
    EXPECT_EQ(calls.count("Mobile.getUsers"), 2);
    EXPECT_FALSE(app->isLoading());
}

TEST_F(MainViewTest, AListThatComesAfterItsTimeOutStaysWithItsTabToo) {
    showTwinLists();
    const RecordedCall banks = calls.last();
    top->setActiveSubPanelByName("JOBS");
    // The bank's call times out here, and the request waiting for JOBS is sent, so the last call
    // is now the job's.
    clock.advance(20'000);
    answerTagged(calls.last(), "its own");
    answerTagged(banks, "the bank's");
    EXPECT_EQ(job->replies, Tags{"its own"});
}

TEST_F(MainViewTest, AWaitingRequestLapsesWithItsTabOrItsSession) {
    showTwinLists();
    top->setActiveSubPanelByName("JOBS");
    // Going back to BANK cancels what JOBS was waiting to send. Bank's first call is still open
    // and serves it, so one call is enough.
    top->setActiveSubPanelByName("BANK");
    answerTagged(calls.last(), "its own");
    EXPECT_EQ(bank->replies, Tags{"its own"});
    EXPECT_EQ(calls.count("Mobile.getUsers"), 1);

    top->setActiveSubPanelByName("BANK");
    top->setActiveSubPanelByName("JOBS");
    // The refusal ends the session while JOBS waits behind the bank's second call. Its request
    // must lapse too, or a third call would go out without a session.
    gateway->refuse(calls.last(), "Invalid session key");
    EXPECT_EQ(calls.count("Mobile.getUsers"), 2);
    EXPECT_TRUE(job->replies.empty());
    EXPECT_FALSE(app->isLoading());
}

TEST_F(MainViewTest, AnActionIsNeverSentLaterAndItsOutcomeIsAlwaysHeard) {
    view->showPanel(top);
    bank->makeAPICall("Mobile.buyDonItem", 1);
    top->setActiveSubPanelByName("JOBS");
    job->makeAPICall("Mobile.buyDonItem", 2);
    // Unlike a list, the job's purchase is dropped for good and not sent afterwards. The reply to
    // the bank's purchase goes to job, the panel on the screen, so that the player still hears of
    // it.
    answerTagged(calls.last(), "bought");
    EXPECT_EQ(job->replies, Tags{"bought"});
    EXPECT_EQ(calls.count("Mobile.buyDonItem"), 1);
}

TEST_F(MainViewTest, OnlyTheCurrentPanelCanOpenAModal) {
    view->showPanel(top);
    bank->showConfirmation("Sure?", 0xFFFFFF, callback(bank, &ProbePanel::gotoPage, 1),
                           callback(bank, &ProbePanel::gotoPage, 2));
    tap("btnOkay");
    // Okay runs the first callback only. Cancel's would have added a 2.
    EXPECT_EQ(bank->pagesAsked, std::vector{1});

    view->setActivePanelByName(panel_names::LANDING_PAGE);
    // The fixture still holds bank, so the panel can be called after the view has left it, but no
    // modal may open.
    bank->showError("From a panel that was left");
    EXPECT_EQ(app->activeModal(), nullptr);
}

TEST_F(MainViewTest, CancelOnALeasedPropertyCancelsTheLease) {
    view->showPanel(top);
    const Value villa = Value::record({{"id", 31}, {"name", "Villa"}, {"subtype", "rentedOut"}});
    bank->dispatchEvent(CorvaneInventoryEvent(CorvaneInventoryEvent::EVENT_ITEM_RENTED, villa));
    // The subtype marks the villa as already leased, and the call has to carry the session id and
    // the villa's id.
    EXPECT_EQ(calls.last("Mobile.cancelLease").arguments, Value::list({SESSION, 31}));
    EXPECT_TRUE(app->isLoading());
}

TEST_F(MainViewTest, TheConsoleFollowsTheUserRecord) {
    app->user->update(userRecord({{"name", "WWWWWWWWWWWWWWW"},
                                  {"cash", 2'500'000},
                                  {"diamonds", 2'500'000},
                                  {"experience", 199},
                                  {"experience_required", 200},
                                  {"energy", 5},
                                  {"energy_max", 0},
                                  {"will", 1200},
                                  {"will_max", 3400},
                                  {"new_mail", 3},
                                  {"new_events", 0},
                                  {"hospitalized", 9},
                                  {"jailed", 9}}));
    // 199 of 200 is 99.5%: the text drops the fraction and says 99%, while the bar below keeps it
    // at 0.995. A maximum of 0 must give 0% and an empty bar, although the energy is 5.
    const std::pair<const char*, const char*> texts[] = {
        {"txtLevel", "Level 14"}, {"txtCash", "$2.5mil"},      {"txtDiamonds", "2.5 mil"},
        {"txtExp", "EXP: 99%"},   {"txtEnergy", "ENERGY: 0%"}, {"txtWill", "1,200/3,400"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(find<TextField>(view, name)->text(), text);
    // Fifteen wide letters must be made to fit before the level. With the usual name in the next
    // record the font is back at 25.
    EXPECT_LE(find<TextField>(view, "txtUserName")->bounds().right(), find<TextField>(view, "txtLevel")->x());
    EXPECT_EQ(find(view, "barEnergy")->child("bar")->scaleX(), 0);
    EXPECT_EQ(find(view, "barXP")->child("bar")->scaleX(), 0.995);
    EXPECT_TRUE(find(view, "newMail")->visible());
    EXPECT_FALSE(find(view, "newEvents")->visible() || find(view, "buffIndicator")->visible());
    // With both times running, only the hospital's tag is shown.
    EXPECT_TRUE(find(view, "HospitalTag") && !find(view, "JailTag"));

    app->user->update(userRecord({{"buffs", Value::list({Value::record()})}}));
    EXPECT_EQ(find<TextField>(view, "txtUserName")->fontSize(), 25);
    EXPECT_TRUE(find(view, "buffIndicator")->visible());
    EXPECT_FALSE(find(view, "HospitalTag"));
}

TEST_F(MainViewTest, TheConsoleShowsOnlyThePlayersPresentAvatar) {
    app->user->update(userRecord({{"avatarMedium", "https://game.test/old"}}));
    app->user->update(userRecord({{"avatarMedium", "https://game.test/new"}}));
    pictures->deliver("https://game.test/new", ScriptedPictures::plainPicture(8, 8, 0x00FF00));
    // The picture of the earlier record arrives last and must not cover the newer one.
    pictures->deliver("https://game.test/old");
    EXPECT_EQ(colorAt(36, 80), 0x00FF00u);

    // Another player's id comes in, so the picture of the previous one must go.
    app->user->init(userRecord({{"id", 8}}));
    EXPECT_NE(colorAt(36, 80), 0x00FF00u);
}

TEST_F(MainViewTest, TheConsoleWritesOnlyThePictureFailuresThatTheTransportHasNotExplained) {
    app->user->update(userRecord({{"avatarMedium", "https://game.test/face"}}));
    // Lines from the sign-in would break the comparison with an empty log.
    log.clear();
    // The true says that the transport has already reported this failure, so the console adds no
    // line of its own.
    pictures->fail("https://game.test/face", "Connection refused", true);
    EXPECT_EQ(log, std::vector<std::string>{});
    app->user->update(userRecord({{"avatarMedium", "https://game.test/gone"}}));
    pictures->fail("https://game.test/gone", "HTTP status 404");
    EXPECT_TRUE(logged("avatar error: HTTP status 404"));
}

} // namespace
} // namespace corvane
