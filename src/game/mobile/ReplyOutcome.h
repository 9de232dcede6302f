#pragma once

#include "game/mobile/events/CorvaneErrorEvent.h"

#include <string>

namespace corvane {

class AMFLoaderEvent;

/// What the player is told of a reply to an action. The text may be empty.
struct ReplyOutcome {
    std::string text;
    Color color = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE;
};

/// The refusal in the error colour, else the reply's `msg`.
ReplyOutcome outcomeOf(const AMFLoaderEvent& reply);

} // namespace corvane
