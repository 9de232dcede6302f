#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace corvane {

/// Asks for the avatar editor.
class CorvaneSurgeonEvent : public Event {
public:
    static constexpr EventType<CorvaneSurgeonEvent> EVENT_EDIT_AVATAR{"edit_avatar"};

    using Event::Event;

    Value surgeonData;
};

} // namespace corvane
