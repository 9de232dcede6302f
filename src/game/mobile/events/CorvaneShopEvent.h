#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Asks for the form that buys from a listing.
class CorvaneShopEvent : public Event {
public:
    using Type = EventType<CorvaneShopEvent>;
    static constexpr Type OPEN_DIALOG_MARKET{"openShopDialogMarket"};
    static constexpr Type OPEN_DIALOG_STORE{"openShopDialogStore"};

    using Event::Event;

    Value itemData;
    Callback refreshFunction; ///< Runs when the form closes.
    std::string itemCategory;
    int itemId = 0;
    int listingId = 0;
    int quantity = 0;
};

} // namespace corvane
