#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace corvane {

/// Asks for the view of the city block.
class CorvaneBlockEvent : public Event {
public:
    static constexpr EventType<CorvaneBlockEvent> EVENT_EDIT_BLOCK{"edit_block"};

    using Event::Event;

    Value blockData;
};

} // namespace corvane
