/*
 * Runs the cycle shared by the lists of players and gangs. Showing the panel calls getUsers(),
 * which a subclass turns into a request; amfUpdate() matches the reply by the names in _kind, and
 * showPage() lays out the rows or an empty notice. Laying out begins with removeItems() and ends
 * with finishLayout(), with lastY tracking the next free position in between.
 */
#include "game/mobile/panels/players/CVSubPanelUsersGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/panels/WidthKeeper.h"
#include "game/mobile/views/users/UserListingDisplayObject.h"

namespace corvane {
namespace {

// Used both for a row's shadow and for how far the next row is drawn over it.
constexpr double ROW_OVERLAP = 15;
constexpr double SPACE_BELOW_PAGES = 20;
constexpr double BOTTOM_TRIM = 10;

} // namespace

void CVSubPanelUsersGeneric::constructAs(const Kind& kind) {
    CVPanel::construct();
    _kind = kind;
    panelName = kind.panelName;
    addChild(players.holder, "playerHolder");
}

void CVSubPanelUsersGeneric::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    getUsers();
}

void CVSubPanelUsersGeneric::onHide() {
    CVPanel::onHide();
    removeItems();
}

void CVSubPanelUsersGeneric::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    // A reply that lacks these figures, or gives zero, leaves the last known ones in place.
    if (reply.params["page"].truthy())
        currentPage = reply.params["page"].toInt32();
    if (reply.params["totalPages"].truthy())
        totalPages = reply.params["totalPages"].toInt32();

    // An empty name never matches, so a kind without a page or removal reply skips that branch.
    const auto is = [&](std::string_view name) { return !name.empty() && reply.methodCalled == name; };
    if (is("sendMail"))
        hideLoading();
    else if (is(_kind.removalReply))
        onRemoval(reply);
    else if (is(_kind.pageReply) && !showRefusal(reply))
        showPage(reply.params["users"]);
}

void CVSubPanelUsersGeneric::onRemoval(const AMFLoaderEvent& reply) {
    // Set after amfUpdate() has read the reply's own page, so page 1 is what the buttons will
    // mark.
    currentPage = 1;
    if (showRefusal(reply, Judge::SuccessFirst))
        return;
    showPage(reply.params["users"]);
    if (reply.params["msg"].truthy())
        showMessage(reply.params["msg"].toText());
}

void CVSubPanelUsersGeneric::showPage(const Value& users) {
    removeNoListings();
    if (users.size() > 0)
        return layoutItems(users.items());
    hideLoading();
    // Clears before the notice goes up, because an override of removeItems() may take the notice
    // away too.
    removeItems();
    showNoListings(_kind.emptyText);
    updatePanelHeight(noListings->bounds().bottom());
}

void CVSubPanelUsersGeneric::layoutItems(const Value::List& records) {
    hideLoading();
    removeItems();
    players.holder->addChild(createWidthKeeper(appWidth));
    for (const Value& record : records) {
        const auto row = appendPlayer(record);
        row->addShadow(ROW_OVERLAP);
        placeRow(*row, ROW_OVERLAP);
    }
    finishLayout();
}

// The category is written into the record itself, and before init() reads that record.
Ref<UserListingDisplayObject> CVSubPanelUsersGeneric::addPlayer(const Value& playerData, int index) {
    playerData.set("category", _kind.category);
    auto row = create<UserListingDisplayObject>();
    row->init(sessionID(), playerData, imageLoader, index);
    return row;
}

// The index is the count of rows so far, so the first row gets 0. The listeners are added after
// addPlayer() since they bind the row's own id and category.
Ref<UserListingDisplayObject> CVSubPanelUsersGeneric::appendPlayer(const Value& playerData) {
    auto row = addPlayer(playerData, players.size());
    row->addEventListener(UserListingDisplayObject::EVENT_DELETE,
                          callback(this, &CVSubPanelUsersGeneric::onUserDelete, row->category, row->playerID));
    row->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE,
                          callback(this, &CVSubPanelUsersGeneric::onAvatarClicked, row->playerID));
    players.add(row);
    return row;
}

void CVSubPanelUsersGeneric::finishLayout() {
    addPageButtons(totalPages, currentPage);
    // Of the 20 added below the page buttons, 10 are trimmed here, which leaves 10 under them.
    updatePanelHeight(lastY - BOTTOM_TRIM);
}

void CVSubPanelUsersGeneric::addPageButtons(int pages, int activePage) {
    CVPanel::addPageButtons(pages, activePage);
    lastY += SPACE_BELOW_PAGES;
}

// Listeners and parents are dropped while the list still knows its rows, and lastY returns to the
// top margin for the next layout.
void CVSubPanelUsersGeneric::removeItems() {
    for (const auto& row : players)
        removePlayer(*row);
    players.clear();
    removePageButtons();
    lastY = TOP_MARGIN;
}

void CVSubPanelUsersGeneric::removePlayer(Sprite& row) {
    row.removeEventListeners(this);
    row.removeFromParent();
}

// The category serves as text and as data: "friend" gives "Removing friend..." and also tells the
// server which list to change.
void CVSubPanelUsersGeneric::onUserDelete(const std::string& category, int playerID) {
    callWithLoading("Removing " + category + "...", "Mobile.removeUser", sessionID(), category, playerID);
}

} // namespace corvane
