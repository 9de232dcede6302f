#pragma once

#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Asks for the shout form.
class CorvaneShoutEvent : public Event {
public:
    static constexpr EventType<CorvaneShoutEvent> SHOW_COMPOSE{"shout_show_compose"};

    using Event::Event;

    int gangID = 0;      ///< 0 for the general shoutbox.
    std::string message; ///< The text that the form starts with.
    std::string error;   ///< Flashed over the form, unless it is empty.
};

} // namespace corvane
