#pragma once

#include "platform/events/Event.h"

namespace corvane {

/// Plain events that a row or a portrait raises to its owner, which knows the player or the item concerned.
/// Panels raise the same texts upward as CorvaneMailEvent and CorvaneInventoryEvent, with fields.
struct CorvaneAppEvents {
    static constexpr EventType<> EVENT_LOAD_PROFILE{"load_profile"};
    static constexpr EventType<> EVENT_LOAD_GANG_PROFILE{"load_gang_profile"};
    static constexpr EventType<> EVENT_ITEM_USED{"item_used"};
    static constexpr EventType<> EVENT_ITEM_SENT{"item_sent"};
    static constexpr EventType<> EVENT_ITEM_MARKETED{"item_marketed"};
};

} // namespace corvane
