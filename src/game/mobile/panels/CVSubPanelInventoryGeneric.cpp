/*
 * Runs the request, reply and layout cycle that the inventory tabs share. Showing a tab asks the
 * server for its category; replies to that and to item actions meet in onInventoryReply(), which
 * replaces the tiles when a list came along. Each tile's taps either reach the tab's own
 * itemUsed() or are raised again as events from the panel. Subclasses step in at
 * amfGetInventory(), layoutItems() and itemUsed().
 */
#include "game/mobile/panels/CVSubPanelInventoryGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/views/me/InventoryItemDisplayObject.h"
#include "game/shared/Replies.h"
#include "platform/data/Text.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double TOP_MARGIN = 5;

// Names are compared without the Mobile. prefix used in the calls. A reply listed here must keep
// its list under params.inventory.
constexpr std::string_view REPLIES_WITH_INVENTORY[] = {
    "getInventory", "useItem", "equipItem", "moveIn", "leaseProperty", "sellItem", "createMarketAuction",
};

} // namespace

CVSubPanelInventoryGeneric::CVSubPanelInventoryGeneric(const AppInfo& appInfo, int depth, const Category& category)
    : ItemGridPanel(appInfo, depth, TOP_MARGIN), _category(category) {
    // The key usables, for example, gives the tab name USABLES.
    panelName = text::toUpper(category.listKey);
}

void CVSubPanelInventoryGeneric::onShow(std::string_view savedHeader) {
    ItemGridPanel::onShow(savedHeader);
    getInventory();
}

void CVSubPanelInventoryGeneric::getInventory() {
    callWithLoading("Getting " + std::string(_category.noun) + "...", "Mobile.getInventory", sessionID(),
                    _category.listKey);
}

void CVSubPanelInventoryGeneric::amfUpdate(const AMFLoaderEvent& reply) {
    ItemGridPanel::amfUpdate(reply);
    if (std::ranges::count(REPLIES_WITH_INVENTORY, reply.methodCalled) > 0) {
        onInventoryReply(reply, reply.params["inventory"].truthy());
    } else if (reply.methodCalled == "giveUser" && !firstErrorOf(reply)) {
        // A successful giveUser reply is not searched for a list; the old tiles go at once and a
        // fresh list is requested.
        removeItems();
        getInventory();
    }
}

void CVSubPanelInventoryGeneric::onInventoryReply(const AMFLoaderEvent& reply, bool bringsList) {
    // The overlay is closed before the refusal check, so it goes away on both paths. A refusal
    // leaves the present tiles in place.
    hideLoading();
    if (showRefusal(reply))
        return;
    if (bringsList) {
        removeItems();
        amfGetInventory(reply.params["inventory"][_category.listKey]);
    }
    // The reload is tied to closing the message, so it happens only for a reply that has a msg and
    // no list.
    const Callback reload = callback(this, &CVSubPanelInventoryGeneric::getInventory);
    if (const Value message = reply.params["msg"]; message.truthy())
        showMessage(message.toText(), bringsList ? Callback() : reload);
}

void CVSubPanelInventoryGeneric::amfGetInventory(const Value& list) {
    // A missing list adds neither tiles nor the empty text; a list of size 0 gets the text.
    if (list.isNothing())
        return;
    if (list.size() == 0)
        return showEmptyList("You don't have any " + std::string(_category.listKey));
    beginLayout();
    layoutItems(list);
    // The player stays where they were, at the item that they have just used.
    endLayout(BOTTOM_MARGIN, false);
}

void CVSubPanelInventoryGeneric::layoutItems(const Value& list) {
    for (const Value& record : _category.sortKey.empty() ? list.items() : sortedByNumber(list, _category.sortKey))
        addTile(record, CorvaneInventoryEvent::EVENT_ITEM_SENT);
}

Ref<InventoryItemDisplayObject> CVSubPanelInventoryGeneric::addTile(const Value& record,
                                                                    CorvaneInventoryEvent::Type sendPlaceRequest) {
    auto tile = create<InventoryItemDisplayObject>();
    // The lambda is used only within this call, so its reference captures stay valid.
    const auto passOn = [&](CorvaneInventoryEvent::Type tap, CorvaneInventoryEvent::Type request) {
        tile->addEventListener(tap, callback(this, &CVSubPanelInventoryGeneric::raiseRequest, request));
    };
    passOn(CorvaneInventoryEvent::EVENT_ITEM_SENT, sendPlaceRequest);
    passOn(CorvaneInventoryEvent::EVENT_ITEM_MARKETED, CorvaneInventoryEvent::EVENT_ITEM_MARKETED);
    tile->addEventListener(CorvaneAppEvents::EVENT_ITEM_USED, this, &CVSubPanelInventoryGeneric::onPictureTapped);
    tile->init(record, imageLoader);
    placeTile(tile);
    // Returned so that a caller can still adjust the tile, as the property tab does with its use
    // button.
    return tile;
}

void CVSubPanelInventoryGeneric::onPictureTapped(const Event& event) {
    itemUsed(tileOf<InventoryItemDisplayObject>(event));
}

// The item stays the same but the event type may change: in the property tab EVENT_ITEM_SENT comes
// in and EVENT_ITEM_RENTED goes out.
void CVSubPanelInventoryGeneric::raiseRequest(const CorvaneInventoryEvent& tap, CorvaneInventoryEvent::Type request) {
    dispatchEvent(CorvaneInventoryEvent(request, tap.item));
}

void CVSubPanelInventoryGeneric::equip(const InventoryItemDisplayObject& tile) {
    callWithLoading("Equipping " + tile.itemName + "...", "Mobile.equipItem", sessionID(), tile.itemType, tile.itemID);
}

} // namespace corvane
