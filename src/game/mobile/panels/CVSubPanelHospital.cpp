/*
 * Fills the shared stay panel with hospital patients. Showing the panel requests page 1, the reply
 * goes to the base's list code, and the overrides supply the row type, the notice and any other
 * page.
 */
#include "game/mobile/panels/CVSubPanelHospital.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/places/HospitalDisplayObject.h"

namespace corvane {

void CVSubPanelHospital::construct() {
    loadSymbol("CVSubPanelHospital");
    CVSubPanelStayGeneric::construct();
    panelName = "HOSPITAL";
}

void CVSubPanelHospital::onShow(std::string_view savedHeader) {
    CVSubPanelStayGeneric::onShow(savedHeader);
    requestPage(1);
}

void CVSubPanelHospital::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelStayGeneric::amfUpdate(reply);
    // The request goes out as Mobile.getUsers, but its reply is recognised by the name
    // getHospitalized.
    if (reply.methodCalled == "getHospitalized")
        showList(reply, HospitalDisplayObject::RELEASE_KEY);
}

CVSubPanelHospital::Notice CVSubPanelHospital::notice() const {
    return {user->inHospital, "the hospital", user->hospitalTime, user->lastUpdated};
}

Ref<StayDisplayObject> CVSubPanelHospital::createRow() {
    return create<HospitalDisplayObject>();
}

void CVSubPanelHospital::requestPage(int page) {
    callWithLoading("Examining patients...", "Mobile.getUsers", sessionID(), "hospitalized", "all", page);
}

} // namespace corvane
