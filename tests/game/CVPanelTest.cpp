/*
 * Checks how panels choose tabs, pass requests upwards, judge replies and lay out page buttons,
 * using a small tree of probe panels. Events are collected at the top-level panel, so a request
 * made by a nested panel counts only if it climbs the whole way. A collector has to be attached
 * before the action it should catch. The tests of refusals, page buttons and the empty notice work
 * on the bank panel and read its fields directly.
 */
#include "game/ProbePanel.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/events/CorvaneAppAPICallEvent.h"
#include "game/mobile/events/CorvaneAppLoadingEvent.h"
#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/events/CorvanePanelEvents.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

class CVPanelTest : public PlatformTest, public ProbeTree {
protected:
    /// Collects the events of that type that leave the top-level panel.
    template <class EventClass>
    Ref<std::vector<EventClass>> heard(EventType<EventClass> type) {
        // The listener and the caller share the vector, so it outlives this function and keeps
        // filling while the test reads it.
        const auto events = std::make_shared<std::vector<EventClass>>();
        top->addEventListener(type, call([events](const EventClass& event) { events->push_back(event); }));
        return events;
    }

    /// The labels of the bank's page buttons, the selected number in brackets.
    std::string pageRow() {
        std::string row;
        // With a single page there is no row at all; the empty span then makes the result an empty
        // string.
        const auto holder = bank->optionalChild("pageRow");
        for (const auto& child : holder ? holder->children() : std::span<const Ref<DisplayObject>>()) {
            const auto& button = dynamic_cast<TabButton&>(*child);
            row += button.selected() && !button.tabName.empty() ? "[" + button.label() + "] " : button.label() + " ";
        }
        return text::trim(row);
    }
};

TEST_F(CVPanelTest, OpensOnTheRememberedTabOrElseTheFirst) {
    for (const auto* saved : {"", "null", "GONE"}) {
        top->onShow(saved);
        EXPECT_TRUE(top->isShowing(bank.get())) << saved;
    }
    top->onShow("JOBS");
    EXPECT_TRUE(top->isShowing(job.get()));
    EXPECT_EQ(bank->parent(), nullptr);
    EXPECT_EQ(job->shows, 4);
    EXPECT_EQ(job->hides, 1);
    EXPECT_EQ(jobs->headerButtons().front()->label(), "Your job");
    EXPECT_EQ(top->headerButtons().back()->label(), "JOBS");
}

TEST_F(CVPanelTest, OnlyTheTopLevelChoiceIsAnnounced) {
    const auto choices = heard(CorvanePanelEvents::EVENT_HEADER_BUTTON_SELECTED);
    top->onShow("JOBS");
    // This choice is made in the nested container, so the count at the top must stay at one.
    jobs->setActiveSubPanelByName("CAREER");
    ASSERT_EQ(choices->size(), 1u);
    EXPECT_EQ(choices->front().panelName, "com.nimbrook.sites.corvane.mobile.panels::Probe");
    EXPECT_EQ(choices->front().selectedHeaderButtonName, "JOBS");

    // Choosing JOBS again resets the nested container from CAREER to its first panel.
    top->setActiveSubPanelByName("JOBS");
    EXPECT_TRUE(top->isShowing(job.get())) << "a nested container starts over";
}

TEST_F(CVPanelTest, RequestsReachTheTopUnchanged) {
    const auto calls = heard(CorvaneAppAPICallEvent::EVENT_API_CALL);
    const auto unloads = heard(CorvaneAppLoadingEvent::EVENT_LOADED);
    const auto messages = heard(CorvaneErrorEvent::ERROR_GENERIC);
    const auto profiles = heard(CorvaneMailEvent::EVENT_LOAD_PROFILE);
    const auto items = heard(CorvaneInventoryEvent::EVENT_ITEM_SENT);
    bool closed = false;

    job->makeAPICall("Mobile.takeJob", "session", 4);
    job->showError("No", call([&] { closed = true; }));
    job->showPlayerProfile(9);
    job->dispatchEvent(CorvaneInventoryEvent(CorvaneInventoryEvent::EVENT_ITEM_SENT, "knife"));

    EXPECT_EQ(calls->at(0).methodToCall(), "Mobile.takeJob");
    EXPECT_EQ(calls->at(0).params(), (Value::List{"session", 4}));
    // The asker is still the panel that made the call, not one of the containers that passed it
    // on.
    EXPECT_EQ(calls->at(0).asker.lock(), job);
    EXPECT_EQ(unloads->size(), 3u);
    EXPECT_EQ(messages->at(0).data.textColor, 0xEF3642u);
    // No application is there to show and close the message, so the test runs the close function
    // itself to prove that it travelled with the event.
    messages->at(0).data.onCloseFunction();
    EXPECT_TRUE(closed);
    EXPECT_EQ(profiles->at(0).playerID, 9);
    EXPECT_EQ(items->at(0).item, Value("knife"));
}

TEST_F(CVPanelTest, ShowsTheErrorOfARefusedReply) {
    using Judge = ProbePanel::Judge;
    const auto messages = heard(CorvaneErrorEvent::ERROR_GENERIC);
    const auto shown = [&](bool status, Value::List errors, Judge judge) -> std::string {
        const Value envelope = Value::record({{"status", status}, {"errors", Value::list(std::move(errors))}});
        const bool refused = bank->showRefusal(AMFLoaderEvent(AMFLoaderEvent::ON_DATA_LOADED, envelope), judge);
        // The last message is read only after a refusal, since the list is empty until the first
        // one.
        return refused ? messages->back().errorMessage : "accepted";
    };
    EXPECT_EQ(shown(true, {}, Judge::ErrorsFirst), "accepted");
    EXPECT_EQ(shown(true, {}, Judge::SuccessFirst), "accepted");
    // For a failed reply ErrorsFirst shows the first error, while SuccessFirst joins them all,
    // each followed by a blank. A successful reply that still carries errors is refused under
    // SuccessFirst too, with the first error alone.
    EXPECT_EQ(shown(false, {"a", "b"}, Judge::ErrorsFirst), "a");
    EXPECT_EQ(shown(false, {"a", "b"}, Judge::SuccessFirst), "a b ");
    EXPECT_EQ(shown(true, {"a", "b"}, Judge::SuccessFirst), "a");
    EXPECT_EQ(messages->size(), 3u);
}

TEST_F(CVPanelTest, PageNumbersSurroundTheActivePage) {
    // At most five numbers are shown, with the active page in the middle where there is room: page
    // 4 of 10 gives 2 to 6, and page 8 gives 6 to 10. FIRST and LAST join the row once there are
    // more than five pages. Page 9 of 2 matches no button, so nothing is bracketed. The INT32
    // limits catch an overflow when two is subtracted from or added to the active page.
    const struct {
        int pages;
        int active;
        std::string_view row;
    } cases[] = {
        {5, 3, "1 2 [3] 4 5"},
        {1, 1, ""},
        {2, 9, "1 2"},
        {10, 3, "1 2 [3] 4 5 FIRST LAST"},
        {10, 4, "2 3 [4] 5 6 FIRST LAST"},
        {10, 7, "5 6 [7] 8 9 FIRST LAST"},
        {10, 8, "6 7 [8] 9 10 FIRST LAST"},
        {6, INT32_MIN, "1 2 3 4 5 FIRST LAST"},
        {INT32_MAX, INT32_MAX, "2147483643 2147483644 2147483645 2147483646 [2147483647] FIRST LAST"},
    };
    for (const auto& [pages, active, row] : cases) {
        bank->lastY = 0;
        bank->addPageButtons(pages, active);
        EXPECT_EQ(pageRow(), row);
        // A single page moves lastY on by 20, a row of buttons by 87. It is set back to 0 in each
        // round because the buttons are placed from it.
        EXPECT_EQ(bank->lastY, pages < 2 ? 20 : 5 + 42 + 40);
    }
}

TEST_F(CVPanelTest, PageButtonsAskForTheirPage) {
    // Taps arrive through the stage, so the bank has to be on it.
    stage->addChild(bank);
    bank->addPageButtons(10, 1);
    for (const double x : {26, 116, 168, 454})
        pointer.tap({x, 25});
    EXPECT_EQ(bank->pagesAsked, (std::vector{1, 1, 2, 10}));
}

TEST_F(CVPanelTest, TheEmptyNoticeIsReplacedAndGoesOnHide) {
    bank->showNoListings();
    const auto first = bank->noListings;
    // Moving lastY between the two calls shows that the second notice is placed afresh and does
    // not take over the position of the first.
    bank->lastY = 30;
    bank->showNoListings("You don't have any friends");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(bank->noListings->y(), 30);
    EXPECT_EQ(bank->noListings->child<TextField>("txtDescription")->text(), "YOU DON'T HAVE ANY FRIENDS");
    bank->onHide();
    EXPECT_EQ(bank->numChildren(), 0);
}

} // namespace
} // namespace corvane
