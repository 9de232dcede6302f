/*
 * Lets the player spend several turns on one search and lists what was found in a scrolling pane.
 * updateUser() sets the slider from the turns left, scavenge() sends its value, and showResults()
 * fills the pane from the reply. The pane and the "noResults" art take turns: removeResults()
 * empties one and shows the other, both on show and on hide. The pane scrolls apart from the main
 * panel, so it is reset separately.
 */
#include "game/mobile/panels/CVSubPanelExplore.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/actions/ExploreResultDisplayObject.h"
#include "game/mobile/views/actions/TrainSlider.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr Rect SCAVENGE_BUTTON{230, 71, 230, 77};
/// With fewer turns than this, the slider's pin stops short of the end.
constexpr int FULL_TRACK_TURNS = 15;

constexpr Point RESULTS_POSITION{8, 179};
constexpr double RESULTS_SIDE_MARGINS = 18;
constexpr double RESULTS_HEIGHT = 314;
constexpr double END_SPACE = 20;
constexpr double ROW_GAP = 10;
constexpr Color SCROLLBAR_COLOR = 0xAAAAAA;

/// Keeps the space before the first row or after the last within the holder's bounds.
Ref<Shape> endMarker(double y) {
    return Shape::rectangle({0, y, 2, 2}, {.alpha = 0});
}

} // namespace

void CVSubPanelExplore::construct() {
    CVPanel::construct();
    panelName = "EXPLORE";
    loadSymbol("CVSubPanelExplore");
    _slider = child<TrainSlider>("slider");
    _noResults = child("noResults");
    const Callback onTap = callback(this, &CVSubPanelExplore::scavenge);
    addChild(TabButton::make("BlueButton", SCAVENGE_BUTTON, "SCAVENGE", onTap, 40), "btnExplore");
    _resultsPane = create<SwipePaneScroll>(appWidth - RESULTS_SIDE_MARGINS, RESULTS_HEIGHT, 0, 0, 0,
                                           SwipePane::Direction::Vertical);
    addChild(_resultsPane, "resultsPane")->setPosition(RESULTS_POSITION);
}

void CVSubPanelExplore::updateUser(const Ref<UserObject>& record) {
    CVPanel::updateUser(record);
    const int turns = toInt32(user->turns);
    // The player's turns set the pin and the larger of the two numbers sets the track: 8 turns
    // give init(8, 15), and 40 give init(40, 40). The track length is therefore at least 15, even
    // with no turns left.
    _slider->init(turns, std::max(turns, FULL_TRACK_TURNS));
}

void CVSubPanelExplore::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    callWithLoading("Loading...", "Mobile.loadUser", sessionID(), true);
    removeResults();
}

void CVSubPanelExplore::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == "explore" && !showRefusal(reply, Judge::SuccessFirst))
        showResults(reply.params["results"]["results"].items());
}

void CVSubPanelExplore::resetMainScrollPanel(bool animatePanel) {
    CVPanel::resetMainScrollPanel(animatePanel);
    // The results have a scroll position of their own, which the base call knows nothing of.
    _resultsPane->resetPosition(animatePanel);
}

void CVSubPanelExplore::onHide() {
    CVPanel::onHide();
    removeResults();
}

void CVSubPanelExplore::scavenge() {
    // Tested before the turns, so a slider at 0 gets this message even when the player has no
    // turns left.
    if (_slider->value() == 0)
        showError("You can't scavenge 0 times.");
    else if (user->turns > 0)
        callWithLoading("Exploring...", "Mobile.explore", sessionID(), _slider->value());
    else
        showError("You don't have any turns left!");
}

void CVSubPanelExplore::showResults(const Value::List& results) {
    // Clears the previous search, so results replace one another instead of piling up. It also
    // shows _noResults again, which is why that is hidden only afterwards.
    removeResults();
    _noResults->setVisible(false);
    const auto holder = stackResults(results);
    _resultsPane->addClip(holder);
    // Dragging is allowed only when the rows are taller than the visible part of the pane. The
    // holder is complete by now, so its height is final.
    _resultsPane->setDraggable(holder->height() > _resultsPane->maskHeight());
    _resultsPane->setHasScrollbar(true);
    _resultsPane->setScrollBarColor(SCROLLBAR_COLOR);
    _resultsPane->setPadding(30, 10);
}

Ref<Sprite> CVSubPanelExplore::stackResults(const Value::List& results) const {
    auto holder = create<Sprite>();
    holder->setName("holder");
    holder->addChild(endMarker(0));
    double y = END_SPACE;
    for (const Value& result : results) {
        const auto row = holder->addChild(create<ExploreResultDisplayObject>());
        // init() must come before height() is read, as the row is stacked by the size its content
        // gives it.
        row->init(imageLoader, result, appWidth);
        row->setY(y);
        y += row->height() + ROW_GAP;
    }
    // Takes back the gap added after the last row, then adds the end space. Two rows 50 high sit
    // at 20 and 80 and leave y at 140, so the marker goes to 140 - 10 + 20 = 150.
    holder->addChild(endMarker(y - ROW_GAP + END_SPACE));
    return holder;
}

void CVSubPanelExplore::removeResults() {
    _resultsPane->removeAllClips();
    _resultsPane->setDraggable(false);
    _noResults->setVisible(true);
}

} // namespace corvane
