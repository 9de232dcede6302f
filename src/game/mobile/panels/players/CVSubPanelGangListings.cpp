/*
 * Turns a "gangList" reply into rows that open a gang's profile when clicked, and leaves paging
 * and clean-up to the base. A reply with errors ends at the message and keeps the rows already
 * shown.
 */
#include "game/mobile/panels/players/CVSubPanelGangListings.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/players/GangDisplayObject.h"
#include "game/shared/Replies.h"

namespace corvane {

void CVSubPanelGangListings::amfUpdate(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "gangList") {
        hideLoading();
        if (const auto error = allErrorsOf(reply))
            return showError(*error);
        displayGangs(reply.params);
    }
    CVSubPanelUsersGeneric::amfUpdate(reply);
}

void CVSubPanelGangListings::displayGangs(const Value& params) {
    // Both figures are read before the rows are laid out, since finishLayout() draws the page
    // buttons from them and the base's amfUpdate() runs later.
    currentPage = params["page"].toInt32();
    totalPages = params["totalPages"].toInt32();
    removeItems();
    for (const Value& gang : params["gangs"].items()) {
        const auto row = create<GangDisplayObject>();
        row->init(gang);
        row->addEventListener(PointerEvent::CLICK,
                              callback(this, &CVSubPanelGangListings::showGangProfile, gang["id"].toInt32()));
        placeRow(*players.add(row));
    }
    finishLayout();
}

} // namespace corvane
