#include "game/shared/Replies.h"

#include "framework/utils/AMFLoaderEvent.h"

namespace corvane {

std::optional<std::string> firstErrorOf(const AMFLoaderEvent& reply) {
    if (!reply.firstError().empty())
        return reply.firstError();
    return allErrorsOf(reply);
}

std::optional<std::string> allErrorsOf(const AMFLoaderEvent& reply) {
    if (reply.success && reply.firstError().empty())
        return std::nullopt;
    return reply.errorString;
}

std::optional<std::string> errorsByOutcomeOf(const AMFLoaderEvent& reply) {
    return reply.success ? firstErrorOf(reply) : allErrorsOf(reply);
}

} // namespace corvane
