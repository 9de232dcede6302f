#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"
#include "platform/events/Object.h"

#include <string>

namespace corvane {

class CVPanel;

/// Asks for a remote call, or for an entry in the analytics log.
class CorvaneAppAPICallEvent : public Event {
public:
    using Type = EventType<CorvaneAppAPICallEvent>;
    static constexpr Type EVENT_API_CALL{"cvAPICall"};
    static constexpr Type EVENT_ANALYTICS_CALL{"cvAanalyticsCall"};

    using Event::Event;

    void setAPICall(std::string_view method, Value::List params = {}) {
        _methodToCall = method;
        _params = std::move(params);
    }

    void setAnalyticEvent(std::string_view event, Value properties = {}) {
        _methodToCall = event;
        _properties = std::move(properties);
    }

    /// The server's method, or the name of the analytics event.
    const std::string& methodToCall() const { return _methodToCall; }
    const Value::List& params() const { return _params; }
    const Value& properties() const { return _properties; }

    /// The panel that wants the call, however many containers have passed it up.
    Weak<CVPanel> asker;
    /// The panel makes the call by itself, as on a timer, and not on the player's tap: see CallsByItself.
    bool byItself = false;

private:
    std::string _methodToCall;
    Value::List _params;
    Value _properties;
};

} // namespace corvane
