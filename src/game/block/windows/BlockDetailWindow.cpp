/*
 * Holds at most one detail, for a plan or for a building, and passes its events on as its own.
 * Both show methods build the new detail, remove the old one, relay the new one's events and make
 * the window visible. hide empties the window and then tells its listeners.
 */
#include "game/block/windows/BlockDetailWindow.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/block/events/Relay.h"
#include "game/block/windows/DetailBuilding.h"
#include "game/block/windows/DetailPlan.h"

namespace corvane {
namespace {

constexpr Point MARGIN{10, 10};

} // namespace

BlockDetailWindow::BlockDetailWindow(Ref<ImageLoader> imageLoader, const Rect& bounds)
    : _imageLoader(std::move(imageLoader)) {
    // Only the corner of the bounds is used: (100, 50) puts the window at (90, 40).
    setPosition(bounds.topLeft() - MARGIN);
}

void BlockDetailWindow::construct() {
    Sprite::construct();
    _detailHolder = addChild(create<Sprite>(), "detailHolder");
    loadSymbol("BlockDetailWindow");
    child<TapButton>("btnCloseDetail")->init(callback(this, &BlockDetailWindow::hide));
    setVisible(false);
    setCacheAsBitmap(true);
}

void BlockDetailWindow::hide() {
    // Hiding a hidden window raises no second event.
    if (!active())
        return;
    setVisible(false);
    removeDetail();
    // Raised last, so a listener finds active() false and both details null.
    dispatchEvent(PlanEvent(EVENT_HIDE_DETAIL));
}

void BlockDetailWindow::showPlan(const PlanData& plan) {
    // Built while the old detail still exists, so a plan that belongs to the old one can still be
    // read.
    auto detail = create<DetailPlan>(_imageLoader, plan);
    removeDetail();
    _currentPlanDetail = _detailHolder->addChild(std::move(detail));
    relay(*_currentPlanDetail, this, DetailPlan::EVENT_FLIP_UPDATED, DetailPlan::EVENT_BEGIN_BUILD);
    show();
}

// Without a building, whatever is on show stays.
void BlockDetailWindow::showBuilding(const Ref<BuildingDisplay>& building) {
    if (!building)
        return;
    auto detail = create<DetailBuilding>(_imageLoader, building);
    removeDetail();
    _currentBuildingDetail = _detailHolder->addChild(std::move(detail));
    relay(*_currentBuildingDetail, this, BuildingEvent::EVENT_UPGRADE_CLICKED, BuildingEvent::EVENT_DESTROY_CLICKED,
          BuildingEvent::EVENT_CANCEL_BUILDING_CLICKED);
    show();
}

// Ends the relays first, so an old detail that is still held elsewhere no longer raises events
// through this window. Afterwards at most one of the two pointers is set again.
void BlockDetailWindow::removeDetail() {
    for (const auto& detail : _detailHolder->children())
        detail->removeEventListeners(this);
    _detailHolder->removeAllChildren();
    _currentPlanDetail = nullptr;
    _currentBuildingDetail = nullptr;
}

} // namespace corvane
