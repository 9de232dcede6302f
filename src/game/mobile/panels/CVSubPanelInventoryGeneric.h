#pragma once

#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/panels/ItemGridPanel.h"

namespace corvane {

class InventoryItemDisplayObject;

/// The base of the inventory's tabs. It keeps nothing between replies, and also follows the replies to the item forms,
/// which carry the changed list.
class CVSubPanelInventoryGeneric : public ItemGridPanel {
public:
    struct Category {
        /// The server's name for it, and in capitals the tab's.
        std::string_view listKey;
        /// What the loading text calls it.
        std::string_view noun;
        /// The number by which the tiles ascend. Without one they stay as they were sent.
        std::string_view sortKey;
    };

    CVSubPanelInventoryGeneric(const AppInfo& appInfo, int depth, const Category& category);

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    /// A reply that brings no list is followed by a reload, once its message is closed.
    void onInventoryReply(const AMFLoaderEvent& reply, bool bringsList);
    /// Shows the tab's part of a reply's inventory, which may be missing.
    virtual void amfGetInventory(const Value& list);
    virtual void layoutItems(const Value& list);
    /// The button in the tile's SEND place makes the tab raise `sendPlaceRequest`.
    Ref<InventoryItemDisplayObject> addTile(const Value& record, CorvaneInventoryEvent::Type sendPlaceRequest);

    /// The tile's picture was tapped.
    virtual void itemUsed(const InventoryItemDisplayObject& tile) = 0;
    void equip(const InventoryItemDisplayObject& tile);

private:
    void getInventory();
    void onPictureTapped(const Event& event);
    void raiseRequest(const CorvaneInventoryEvent& tap, CorvaneInventoryEvent::Type request);

    const Category _category;
};

} // namespace corvane
