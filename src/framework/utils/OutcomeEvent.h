#pragma once

#include "platform/data/Value.h"
#include "platform/events/Event.h"

namespace corvane {

/// The outcome of something that was fetched, with the texts of what went wrong.
class OutcomeEvent : public Event {
public:
    using Event::Event;

    /// Fills both fields from a list of texts.
    void setErrors(const Value& texts);
    /// The empty text when there is none.
    std::string firstError() const { return errors.empty() ? std::string() : errors.front(); }

    std::vector<std::string> errors;
    /// Every error text followed by one blank.
    std::string errorString;
};

} // namespace corvane
