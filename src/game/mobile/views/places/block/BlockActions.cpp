/*
 * Turns events from the map, the detail window and the search box into server calls through
 * BlockService. Upgrading, demolishing, cancelling, hurrying and expanding ask first, and the
 * dialog's callback brings the Order to carryOut; building, collecting and searching go ahead
 * without a question. carryOut also decides whether the detail window closes at once or stays
 * open, in which case onCallFailed closes it if that very request fails. The two expansion costs
 * come from replies and have to be known before onExpand asks.
 */
#include "game/mobile/views/places/block/BlockActions.h"

#include "framework/utils/AMFLoader.h"
#include "framework/utils/Utils.h"
#include "game/block/events/BlockSearchEvent.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/windows/BlockDetailWindow.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/places/block/BlockService.h"
#include "platform/data/Number.h"

namespace corvane {

void BlockActions::listenTo(EventDispatcher& source) {
    const auto on = [&](auto type, auto handler) { source.addEventListener(type, this, handler); };
    on(PlanEvent::EVENT_BUILD, &BlockActions::onBuild);
    on(BuildingEvent::EVENT_UPGRADE_CLICKED, &BlockActions::onUpgrade);
    on(BuildingEvent::EVENT_DESTROY_CLICKED, &BlockActions::onDestroy);
    on(BuildingEvent::EVENT_CANCEL_BUILDING_CLICKED, &BlockActions::onCancel);
    on(BuildingEvent::EVENT_HURRY_CLICKED, &BlockActions::onHurry);
    on(BuildingEvent::EVENT_COLLECT_CLICKED, &BlockActions::onCollect);
    on(BuildingEvent::EVENT_EXPAND_CLICKED, &BlockActions::onExpand);
    on(BlockSearchEvent::EVENT_SEARCH_GO, &BlockActions::onSearch);
}

void BlockActions::ask(std::string_view question, Order order) {
    // carryOut runs when the dialog calls back, after the handler has returned. Order holds
    // loadingText and method as views, so both must refer to text that lasts, as literals do.
    _app.showConfirmation(question, CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          callback(this, &BlockActions::carryOut, std::move(order)));
}

// A detail that stays open shows what the reply brings. Should none come, the server may have carried the action out,
// and the detail would offer it again: it closes instead.
void BlockActions::carryOut(const Order& order) {
    const auto request = _service->callWithLoading(order.loadingText, order.method, order.arguments);
    // The window is held weakly and may be gone or closed by now; the call has been tried either
    // way.
    const auto window = _detailWindow.lock();
    if (!window || !window->active())
        return;
    if (order.closesDetail)
        return window->hide();
    // No request was made, so no failure can arrive for it and the detail stays open.
    if (!request)
        return;
    _detailWaitsFor = request->requestID;
    _app.amfLoader->addEventListener(AMFCallEvent::CALL_FAILED, this, &BlockActions::onCallFailed);
}

void BlockActions::onCallFailed(const AMFCallEvent& event) {
    // Failures of other calls, such as an automatic refresh, must not close the detail.
    if (event.request->requestID != _detailWaitsFor)
        return;
    _detailWaitsFor.clear();
    if (const auto window = _detailWindow.lock())
        window->hide();
}

void BlockActions::onBuild(const PlanEvent& event) {
    carryOut(
        {"Beginning construction...", BlockService::BUILD, {event.building.id, event.x, event.y, event.flipped}, true});
}

void BlockActions::onUpgrade(const BuildingEvent& event) {
    const BuildingData& building = event.buildingData;
    if (!building.canBeUpgraded())
        return _app.showConfirmation("This building is already at max level");
    // closesDetail stays false, so the detail remains open to show the upgrade.
    const Order order{"Upgrading building...", BlockService::UPGRADE, {building.id}};
    _app.showUpgradeConfirmation("Upgrade your building using:", building,
                                 callback(this, &BlockActions::carryOut, order));
}

void BlockActions::onDestroy(const BuildingEvent& event) {
    ask("Are you sure you want to demolish this building?",
        {"Destroying building...", BlockService::DESTROY, {event.buildingData.id}, true});
}

void BlockActions::onCancel(const BuildingEvent& event) {
    // The level picks only the wording: 2 or more asks about an upgrade, 1 about a first
    // construction. Both send the same CANCEL call.
    ask(event.buildingData.level > 1
            ? "Cancel upgrade? This will abort construction and return half of the materials."
            : "Cancel construction? This will destroy the building, returning half of the materials.",
        {"Cancelling construction...", BlockService::CANCEL, {event.buildingData.id}, true});
}

void BlockActions::onHurry(const BuildingEvent& event) {
    // The cost is shown but not sent; the call carries only the building's id. A cost of 1 reads
    // "1 diamond", and 1200 reads "1,200 diamonds".
    const double cost = event.buildingData.hurryCost();
    ask("Hurrying this building will cost " + Utils::formatCommas(cost) + (cost == 1 ? " diamond" : " diamonds"),
        {"Hurrying construction...", BlockService::RUSH, {event.buildingData.id}});
}

void BlockActions::onCollect(const BuildingEvent& event) {
    // Goes out without a loading message and past carryOut, so an open detail is left as it is.
    _service->call(BlockService::GATHER, {event.buildingData.id});
    const Value type = event.buildingData.building_type;
    _app.logAnalyticEvent("Building Collect",
                          Value::record({{"type", type.truthy() ? type : "-- unknown building type --"}}));
}

void BlockActions::collectAll() {
    _service->callWithLoading("Collecting...", BlockService::GATHER_ALL);
    _app.logAnalyticEvent("Collect All");
}

void BlockActions::onExpand(const BuildingEvent& event) {
    const bool isRow = event.expandDirection == BuildingEvent::EXPAND_ROW;
    const double cost = isRow ? _rowUpgradeCost : _colUpgradeCost;
    // A cost of 0 stands for a price not yet received, or dropped by forgetExpansionCosts, and
    // stops here before the question could offer it.
    if (cost <= 0)
        return _app.showConfirmation("You can't expand your block in that direction right now.");
    ask("Do you want to expand your territory for \n" + Utils::formatCommas(cost) + " Diamonds?",
        {"Expanding your territory...", isRow ? BlockService::ADD_ROW : BlockService::ADD_COLUMN, {}});
}

void BlockActions::updateExpansionCosts(const Value& block) {
    for (const auto& [key, cost] :
         {std::pair{"row_upgrade_cost", &_rowUpgradeCost}, {"col_upgrade_cost", &_colUpgradeCost}})
        if (const double sent = wholePart(block[key].toNumber()); sent != 0)
            *cost = sent;
}

void BlockActions::onSearch(const BlockSearchEvent& event) {
    _service->callWithLoading("Searching for " + event.playerName + "'s block...", BlockService::VIEW,
                              {event.playerName});
}

} // namespace corvane
