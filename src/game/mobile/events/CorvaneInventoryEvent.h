/*
 * Carries an item together with what the player wants done with it: the type names the action, and
 * the fields hold the details.
 */
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace corvane {

/// The player wants to do something with an item of the inventory.
class CorvaneInventoryEvent : public Event {
public:
    using Type = EventType<CorvaneInventoryEvent>;
    static constexpr Type EVENT_ITEM_USED{"item_used"};
    static constexpr Type EVENT_ITEM_CANCELLED{"item_cancelled"};
    static constexpr Type EVENT_ITEM_SENT{"item_sent"};
    static constexpr Type EVENT_ITEM_RENTED{"item_rented"};
    static constexpr Type EVENT_ITEM_MARKETED{"item_marketed"};
    static constexpr Type EVENT_ITEM_SELL_MARKET{"item_sell_market"};
    static constexpr Type EVENT_ITEM_SELL_VENDOR{"item_sell_vendor"};

    explicit CorvaneInventoryEvent(Type type, Value item = {}) : Event(type), item(std::move(item)) {}

    Value item;
    // The constructor fills only `item`. These numbers stay 0 until the sender sets them, even
    // when the item's record holds an id or a quantity.
    int itemId = 0;
    int itemCategory = 0;
    int quantity = 0;
};

} // namespace corvane
