#pragma once

#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Asks to visit another player's block.
class BlockSearchEvent : public Event {
public:
    static constexpr EventType<BlockSearchEvent> EVENT_SEARCH_GO{"eventSearchGo"};

    explicit BlockSearchEvent(std::string name) : Event(EVENT_SEARCH_GO), playerName(std::move(name)) {}

    std::string playerName;
};

} // namespace corvane
