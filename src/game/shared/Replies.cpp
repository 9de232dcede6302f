/*
 * Reads refusals out of server replies and tells whether a record answers the question asked.
 * firstErrorOf() falls back on allErrorsOf(), which decides when there is no error at all.
 */
#include "game/shared/Replies.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "platform/data/Value.h"

namespace corvane {

std::optional<std::string> firstErrorOf(const AMFLoaderEvent& reply) {
    if (!reply.firstError().empty())
        return reply.firstError();
    // The first error is empty here, so a success gives no value and a failure gives its
    // errorString.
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

bool isAboutAnother(const Value& record, std::string_view key, const Value& askedFor) {
    return record.has(key) && !record[key].looselyEquals(askedFor);
}

} // namespace corvane
