/*
 * Carries requests about other players, with one set of fields shared by all the types, so a
 * sender fills in those that its request needs.
 */
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Requests that concern other players: their profiles, their gangs and mail to them.
class CorvaneMailEvent : public Event {
public:
    using Type = EventType<CorvaneMailEvent>;
    // These two have the same texts as the plain events in CorvaneAppEvents, but can carry the ids
    // that those lack.
    static constexpr Type EVENT_LOAD_PROFILE{"load_profile"};
    static constexpr Type EVENT_LOAD_GANG_PROFILE{"load_gang_profile"};
    static constexpr Type MAIL_READ{"mail_read"};
    static constexpr Type MAIL_DELETED{"mail_deleted"};
    static constexpr Type SHOW_CONVO{"show_convo"};
    static constexpr Type SHOW_REPLY{"show_reply"};
    static constexpr Type SHOW_COMPOSE{"show_compose"};
    static constexpr Type SEND_FAIL{"send_fail"};

    using Event::Event;

    int playerID = 0;
    int gangID = 0;
    std::string threadID;
    Value::List messages;
    int recipientId = 0;
    std::string recipientName;
    std::string message;
};

} // namespace corvane
