/*
 * Loads a plan's picture from its record, and sends the plan along when tapped.
 */
#include "game/block/widgets/TilePlan.h"

#include "framework/common/utils/RemoteImage.h"
#include "game/block/events/PlanEvent.h"

namespace corvane {

void TilePlan::construct() {
    TapButton::construct();
    loadSymbol("TilePlan");
    // The handler reads _buildingData at the tap, so it can be set before there is any data.
    init(callback(this, &TilePlan::askForDetail));
    setCacheAsBitmap(true);
}

void TilePlan::setData(const Value& record) {
    _buildingData = PlanData(record);
    setName(_buildingData.name);
    child<RemoteImage>("picture")->load(_imageLoader, _buildingData.imageURL());
}

void TilePlan::askForDetail() {
    dispatchEvent(PlanEvent(PlanEvent::EVENT_SHOW_PLAN_DETAIL, _buildingData));
}

} // namespace corvane
