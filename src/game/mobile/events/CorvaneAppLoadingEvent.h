#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Asks for the loading overlay, or for its removal.
class CorvaneAppLoadingEvent : public Event {
public:
    using Type = EventType<CorvaneAppLoadingEvent>;
    static constexpr Type EVENT_LOADING{"cvLoading"};
    static constexpr Type EVENT_LOADED{"cvLoaded"};

    using Event::Event;

    std::string loadingMessage;
    Value data = Value::record();
};

} // namespace corvane
