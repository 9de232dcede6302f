/*
 * Shows the player's pending gang applications and invites and sends off their answers. Each
 * showing asks for the records, and the reply rebuilds the list from nothing. An accepted,
 * declined or cancelled entry isn't taken out by hand: the answer's reply leads to a new request,
 * so the screen follows what the server holds. The rows are stacked through lastY, which each
 * title and row moves down.
 */
#include "game/mobile/panels/players/CVSubPanelGangManage.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/CVHeader.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/players/GangApplicationObject.h"
#include "game/shared/Sorting.h"

namespace corvane {
namespace {

constexpr double SPACE_ABOVE_TITLE = 10;
constexpr double SPACE_BELOW_TITLE = 5;
constexpr double BOTTOM_TRIM = 10;

} // namespace

void CVSubPanelGangManage::construct() {
    CVPanel::construct();
    panelName = "INVITES";
    addChild(_itemHolder, "itemHolder");
}

void CVSubPanelGangManage::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    loadPersonalInvites();
}

void CVSubPanelGangManage::onHide() {
    CVPanel::onHide();
    // The rows go when the panel hides, as the next showing loads them again.
    _itemHolder->removeAllChildren();
}

void CVSubPanelGangManage::loadPersonalInvites() {
    callWithLoading("Getting gang invitations and applications...", "Mobile.gangGetPersonalInvites", sessionID());
}

void CVSubPanelGangManage::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    const std::string& name = reply.methodCalled;
    if (name == "gangGetPersonalInvites" && !showRefusal(reply))
        personalInvitesLoaded(reply.params);
    else if (name == "gangAcceptInvite" || name == "gangDeclineInvite" || name == "gangCancelApplication")
        onAnswered(reply);
}

void CVSubPanelGangManage::personalInvitesLoaded(const Value& params) {
    hideLoading();
    removeNoListings();
    _itemHolder->removeAllChildren();
    // The holder is empty at this point, so stacking starts again at its top.
    lastY = 0;
    addSection<GangApplicationObject>("Applications", params["applications"]);
    addSection<GangInvitationObject>("Invites", params["invites"]);
    // A title is added just for a section with records, so no children at all means that both
    // lists were empty.
    if (_itemHolder->numChildren() == 0)
        showNoListings("YOU DON'T HAVE ANY\nPENDING INVITES OR APPLICATIONS");
    else
        updatePanelHeight(lastY - BOTTOM_TRIM);
}

// Row picks the class of the rows. Either kind reaches addRow() as a GangInvitationObject, so one
// method serves both sections.
template <class Row>
void CVSubPanelGangManage::addSection(std::string_view title, const Value& records) {
    if (records.size() > 0)
        addTitle(title);
    for (const Value& record : sortedByTextDescending(records, "time"))
        addRow(create<Row>(), record);
}

// Leaves 10 above the header and 5 below it. With lastY at 200 the header is placed at 210, and
// the next row starts 5 below the point where placeRow() leaves lastY.
void CVSubPanelGangManage::addTitle(std::string_view title) {
    const auto header = _itemHolder->addChild(create<CVHeader>());
    header->setHeaderText(title);
    lastY += SPACE_ABOVE_TITLE;
    placeRow(*header);
    lastY += SPACE_BELOW_TITLE;
}

// init() comes first because the listeners below bind the row's inviteId(). All three events are
// listened to on both kinds of row.
void CVSubPanelGangManage::addRow(const Ref<GangInvitationObject>& row, const Value& record) {
    row->init(record, user->lastUpdated);
    const auto on = [&](EventType<> type, const char* loadingText, const char* method) {
        row->addEventListener(type,
                              callback(this, &CVSubPanelGangManage::answer, loadingText, method, row->inviteId()));
    };
    on(GangInvitationObject::EVENT_GANG_ACCEPT, "Accepting gang invitation...", "Mobile.gangAcceptInvite");
    on(GangInvitationObject::EVENT_GANG_REJECT, "Rejecting gang invitation...", "Mobile.gangDeclineInvite");
    on(GangApplicationObject::EVENT_GANG_APP_CANCEL, "Cancelling gang application...", "Mobile.gangCancelApplication");
    _itemHolder->addChild(row)->setY(lastY);
    lastY += row->height();
}

void CVSubPanelGangManage::answer(std::string_view loadingText, std::string_view method, const Value& id) {
    callWithLoading(loadingText, method, sessionID(), id);
}

// A refused answer stops here and leaves the list as it stands. Otherwise the list is loaded
// again, and where the reply has a message, the reload is passed to showMessage() as its callback.
void CVSubPanelGangManage::onAnswered(const AMFLoaderEvent& reply) {
    if (showRefusal(reply))
        return;
    if (reply.params["msg"].truthy())
        showMessage(reply.params["msg"].toText(), callback(this, &CVSubPanelGangManage::loadPersonalInvites));
    else
        loadPersonalInvites();
}

} // namespace corvane
