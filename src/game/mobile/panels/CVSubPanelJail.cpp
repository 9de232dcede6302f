/*
 * Lists jailed players in the shared stay panel and lets the player bust them out. A row's event
 * leads to a Mobile.bust call, and its reply clears the rows, reports the outcome and requests the
 * list again.
 */
#include "game/mobile/panels/CVSubPanelJail.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/places/JailDisplayObject.h"

namespace corvane {
namespace {

constexpr std::string_view LOADING_TEXT = "Processing inmates...";

} // namespace

void CVSubPanelJail::construct() {
    loadSymbol("CVSubPanelJail");
    CVSubPanelStayGeneric::construct();
    panelName = "JAIL";
}

void CVSubPanelJail::onShow(std::string_view savedHeader) {
    CVSubPanelStayGeneric::onShow(savedHeader);
    requestInmates();
}

void CVSubPanelJail::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelStayGeneric::amfUpdate(reply);
    if (reply.methodCalled == "getJailed")
        showList(reply, JailDisplayObject::RELEASE_KEY);
    else if (reply.methodCalled == "bust")
        onBusted(reply);
}

CVSubPanelJail::Notice CVSubPanelJail::notice() const {
    // The panel's own lastUpdate wins once it is above 0; until then the time comes from the user
    // record.
    return {user->inJail, "jail", user->jailTime, lastUpdate > 0 ? lastUpdate : user->lastUpdated};
}

Ref<StayDisplayObject> CVSubPanelJail::createRow() {
    auto row = create<JailDisplayObject>();
    row->addEventListener(JailDisplayObject::EVENT_BUSTED, this, &CVSubPanelJail::bust);
    return row;
}

void CVSubPanelJail::requestInmates() {
    // Unlike requestPage(), this sends no page argument. It serves both the first load and the
    // reload after a bust.
    callWithLoading(LOADING_TEXT, "Mobile.getUsers", sessionID(), "jailed", "all");
}

void CVSubPanelJail::requestPage(int page) {
    callWithLoading(LOADING_TEXT, "Mobile.getUsers", sessionID(), "jailed", "all", page);
}

void CVSubPanelJail::bust(const Event& event) {
    // The cast relies on createRow(), which attaches this listener to JailDisplayObject rows.
    makeAPICall("Mobile.bust", sessionID(), static_cast<const JailDisplayObject*>(event.target())->id);
}

void CVSubPanelJail::onBusted(const AMFLoaderEvent& reply) {
    // Runs for refusals and successes alike: the rows are removed first and the list is requested
    // in either case.
    takeServerTime(reply);
    removeRows();
    if (!showRefusal(reply, Judge::SuccessFirst))
        showMessage(reply.params["msg"].toText());
    requestInmates();
}

} // namespace corvane
