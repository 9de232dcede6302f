/*
 * Chooses what to tell the player: an error found in the reply wins over its `msg`, which keeps
 * the default colour.
 */
#include "game/mobile/ReplyOutcome.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/shared/Replies.h"

namespace corvane {

ReplyOutcome outcomeOf(const AMFLoaderEvent& reply) {
    if (const auto error = firstErrorOf(reply))
        return {*error, CorvaneErrorEvent::MESSAGE_COLOR_ERROR};
    return {reply.params["msg"].toText()};
}

} // namespace corvane
