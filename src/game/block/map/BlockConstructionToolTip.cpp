/*
 * Counts down to the end of a building's works and then reports them complete. A timer calls
 * evaluate, which rewrites the text and, once the time is up, counts further calls before it
 * raises the event. The button raises its own event with the same record and leaves the countdown
 * running.
 */
#include "game/block/map/BlockConstructionToolTip.h"

#include "framework/utils/Utils.h"
#include "game/block/events/BuildingEvent.h"
#include "game/mobile/TabButton.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr TabButton::Size HURRY_SIZE{120, 60, 20};
/// Seconds to wait past the end, so that the server's clock has surely got there too.
constexpr int GRACE = 5;

} // namespace

void BlockConstructionToolTip::construct() {
    Sprite::construct();
    loadSymbol("BlockConstructionToolTip");
    _txtTimeLeft = child<TextField>("txtTimeLeft");
    TabButton::fromArt(*this, "btnHurry", HURRY_SIZE, "BUILD NOW", callback(this, &BlockConstructionToolTip::onHurry));
    child("excavator")->setTouchable(false);
    setCacheAsBitmap(true);
}

void BlockConstructionToolTip::setTargetBuildingData(const BuildingData& record) {
    _targetBuildingData = record;
    _constructionTimer.start(callback(this, &BlockConstructionToolTip::evaluate));
    // Shows the time at once rather than after the first tick.
    evaluate();
}

void BlockConstructionToolTip::evaluate() {
    const double timeLeft = _targetBuildingData.timeLeft();
    _txtTimeLeft->setText(timeLeft > 0 ? Utils::formatSeconds(timeLeft, 1) : "Finishing...");
    // The counter moves only once the time is up. Its values 0 to 4 return here, so the sixth such
    // call goes on, about five seconds after the first.
    if (timeLeft > 0 || _timeSinceComplete++ < GRACE)
        return;
    // Stopped before the dispatch, so that no further tick can raise the event again.
    _constructionTimer.stop();
    dispatchEvent(BuildingEvent(BuildingEvent::EVENT_BUILDING_COMPLETE, _targetBuildingData));
}

void BlockConstructionToolTip::onHurry() {
    dispatchEvent(BuildingEvent(BuildingEvent::EVENT_HURRY_CLICKED, _targetBuildingData));
}

} // namespace corvane
