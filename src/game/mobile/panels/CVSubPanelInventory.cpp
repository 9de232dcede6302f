/*
 * Builds the inventory's five tabs and holds what sets the item, property and resource tabs apart
 * from their shared base. A tap on an item uses it, while a tap on a property moves the player in.
 * The property tab gets its list as groups, lays out each under a header, and sends the tile's
 * subtype back with the move.
 */
#include "game/mobile/panels/CVSubPanelInventory.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/me/InventoryItemDisplayObject.h"

#include <algorithm>

namespace corvane {

void CVSubPanelInventory::construct() {
    CVPanel::construct();
    panelName = "INVENTORY";
    setSubPanels({
        createSubPanel<CVSubPanelInventoryItems>(),
        createSubPanel<CVSubPanelInventoryWeapons>(),
        createSubPanel<CVSubPanelInventoryArmor>(),
        createSubPanel<CVSubPanelInventoryProperties>(),
        createSubPanel<CVSubPanelInventoryResources>(),
    });
}

void CVSubPanelInventoryItems::itemUsed(const InventoryItemDisplayObject& tile) {
    callWithLoading("Using " + tile.itemName + "...", "Mobile.useItem", sessionID(), tile.itemID);
}

// Here a list that is missing counts as an empty one.
void CVSubPanelInventoryResources::amfGetInventory(const Value& list) {
    // The base ignores a list that is Nothing, so a real list is built here to reach its text for
    // an empty tab.
    CVSubPanelInventoryGeneric::amfGetInventory(Value::list(list.items()));
}

void CVSubPanelInventoryProperties::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelInventoryGeneric::amfUpdate(reply);
    // The base's set of reply names lacks cancelLease. The flag tests the properties entry itself,
    // not just the inventory around it.
    if (reply.methodCalled == "cancelLease")
        onInventoryReply(reply, reply.params["inventory"]["properties"].truthy());
}

void CVSubPanelInventoryProperties::layoutItems(const Value& groups) {
    constexpr std::pair<const char*, const char*> TITLES[] = {
        {"owned", "Owned"}, {"rented", "Renting"}, {"rentedOut", "Leasing"}};
    for (const auto& [subtype, title] : TITLES) {
        if (groups[subtype].size() > 0)
            addHeader(title);
        for (const Value& record : sortedByNumber(groups[subtype], "will"))
            addProperty(record, subtype);
    }
}

void CVSubPanelInventoryProperties::addProperty(const Value& record, std::string_view subtype) {
    // Both fields must be written before addTile(), which hands the record to the tile. With
    // expires 5000 and a last update of 4400 the tile gets 600; a lease already past its end gets
    // 0.
    record.set("subtype", subtype);
    // The server sends the time at which a lease ends, and the tile shows how long that is from now.
    if (record["expires"].truthy())
        record.set("expires", std::max(0.0, amountOf(record["expires"]) - wholePart(user->lastUpdated)));
    const auto tile = addTile(record, CorvaneInventoryEvent::EVENT_ITEM_RENTED);
    // The home that the player lives in needs no button for moving in.
    if (record["living_in"].looselyEquals(1))
        tile->setUseButton(false);
}

void CVSubPanelInventoryProperties::itemUsed(const InventoryItemDisplayObject& tile) {
    callWithLoading("Moving into your " + tile.itemName + "...", "Mobile.moveIn", sessionID(), tile.itemSubType,
                    tile.itemID);
}

} // namespace corvane
