/*
 * Carries a text with the options for showing it, either as a message that can only be closed or
 * as a question to confirm or cancel.
 */
#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <string>

namespace corvane {

/// Asks for the message modal or the confirmation modal.
class CorvaneErrorEvent : public Event {
public:
    static constexpr EventType<CorvaneErrorEvent> ERROR_GENERIC{"error_generic"};

    static constexpr Color MESSAGE_COLOR_MESSAGE = 0xFFFFFF;
    static constexpr Color MESSAGE_COLOR_ERROR = 0xEF3642;

    // The defaults describe a plain white message without callbacks, so a sender sets only what
    // differs.
    struct Options {
        Color textColor = MESSAGE_COLOR_MESSAGE;
        bool isConfirmation = false;
        Callback onCloseFunction; ///< Of a message.
        Callback confirmFunction;
        Callback cancelFunction;
    };

    using Event::Event;

    std::string errorMessage;
    Options data;
};

} // namespace corvane
