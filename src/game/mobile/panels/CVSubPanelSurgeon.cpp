/*
 * Shows the user's large avatar and fetches the data for editing it. Each onShow() asks for that
 * data again, amfUpdate() keeps the params of a reply that was not refused, and a click on the
 * button sends them out in an event. The panel itself edits nothing.
 */
#include "game/mobile/panels/CVSubPanelSurgeon.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/events/CorvaneSurgeonEvent.h"
#include "platform/display/Artwork.h"

namespace corvane {
namespace {

constexpr Rect PORTRAIT_BOX{126, 144, 225, 225};
constexpr Rect EDIT_BOX{114, 369, 250, 65};
constexpr double EDIT_TEXT_SIZE = 35;

} // namespace

void CVSubPanelSurgeon::construct() {
    CVPanel::construct();
    panelName = TAB_NAME;
    addChild(createWithSymbol<Artwork>("CVMobileSurgeon"));
    _portrait = addChild(create<RemoteImage>(PORTRAIT_BOX, RemoteImage::Fit::Stretch), "portrait");
}

void CVSubPanelSurgeon::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    // onShow() runs every time the tab is opened, but the button is made only once.
    if (!btnEdit) {
        const auto onClick = callback(this, &CVSubPanelSurgeon::onEditClicked);
        btnEdit = addChild(TabButton::make("BlueButton", EDIT_BOX, "CHANGE LOOK", onClick, EDIT_TEXT_SIZE), "btnEdit");
    }
    if (!user)
        return;
    _portrait->load(imageLoader, user->avatarLarge);
    callWithLoading("Loading surgeon...", "Surgeon.loadSurgeon", user->userID());
}

void CVSubPanelSurgeon::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    // The call names "Surgeon.loadSurgeon", but the reply carries the method without its service.
    if (reply.methodCalled != "loadSurgeon")
        return;
    hideLoading();
    // A refused reply leaves the data of an earlier load in place.
    if (!showRefusal(reply))
        surgeonData = reply.params;
}

void CVSubPanelSurgeon::onEditClicked() {
    CorvaneSurgeonEvent event(CorvaneSurgeonEvent::EVENT_EDIT_AVATAR);
    event.surgeonData = surgeonData;
    dispatchEvent(event);
}

} // namespace corvane
