#pragma once

#include <string_view>

namespace corvane {

class Event;
class EventDispatcher;

/// The text by which listeners are matched, and the class of event that travels under it:
///
///     static constexpr EventType<CorvaneMailEvent> MAIL_READ{"mail_read"};
template <class EventClass = Event>
struct EventType {
    std::string_view text;
};

/// The base of all events. A subclass inherits the constructor (`using Event::Event;`) and adds public fields.
class Event {
public:
    template <class EventClass>
    explicit Event(EventType<EventClass> type) : _type(type.text) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    template <class EventClass>
    bool is(EventType<EventClass> type) const {
        return _type == type.text;
    }

    /// The object that the event was first raised on. Valid while the event is being handled.
    EventDispatcher* target() const { return _target; }
    /// The object whose listener is running; it differs from target() as an input event passes up to the stage.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// Keeps an input event from passing further up. The current object's other listeners still run.
    void stopPropagation() { _stopped = true; }
    /// Keeps the event from every further listener, the current object's included.
    void stopImmediately() { _stopped = _silenced = true; }
    bool isStopped() const { return _stopped; }

    /// Takes the event: the platform's own handling of it is left out.
    void preventDefault() { _prevented = true; }
    bool isDefaultPrevented() const { return _prevented; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _silenced = false;
    bool _prevented = false;
};

} // namespace corvane
