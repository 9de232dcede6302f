#pragma once

#include "game/mobile/events/CorvaneInventoryEvent.h"
#include "game/mobile/views/shop/ItemTile.h"

namespace corvane {

class TabButton;
class TapSprite;

/// A tile of the inventory. A tap on its picture raises CorvaneAppEvents::EVENT_ITEM_USED; the buttons in its SEND and
/// SELL places raise EVENT_ITEM_SENT and EVENT_ITEM_MARKETED of CorvaneInventoryEvent, whatever their labels.
class InventoryItemDisplayObject : public ItemTile {
public:
    /// A tile shows one record for its whole life.
    void init(const Value& record, const Ref<ImageLoader>& loader);

    /// One that is not blue is in use already, and is marked so: worn, or lived in.
    void setUseButton(bool isBlue = true);
    void setSendButton(std::string_view label = "SEND", bool isBlue = true);
    void setMarketButton(std::string_view label = "SELL", bool isBlue = true);

    /// Of a property: "owned", "rented" or "rentedOut".
    std::string itemSubType;

protected:
    void construct() override;

private:
    Ref<TabButton> makeButton(const Rect& box, std::string_view label, bool isBlue, CorvaneInventoryEvent::Type raises);
    void raiseWithItem(CorvaneInventoryEvent::Type type) { dispatchEvent(CorvaneInventoryEvent(type, data)); }

    void chooseButtons();
    void choosePropertyButtons();
    void hideButtons();
    void showBadge();
    void showDescription();

    Ref<TapSprite> _btnUse;
    Ref<TabButton> _btnSend;
    Ref<TabButton> _btnMarket;
};

} // namespace corvane
