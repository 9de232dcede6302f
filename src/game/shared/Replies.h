#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class AMFLoaderEvent;
class Value;

// A reply is refused when it carries an error text or is no success. These functions give none for any other reply,
// and the empty text for a refusal without a reason:
//
//     if (const auto error = firstErrorOf(reply))
//         return showError(*error);

/// The first error text of a refused reply.
std::optional<std::string> firstErrorOf(const AMFLoaderEvent& reply);
/// All error texts of a refused reply, as its `errorString` joins them.
std::optional<std::string> allErrorsOf(const AMFLoaderEvent& reply);
/// All error texts of a reply that is no success, but only the first of one that is.
std::optional<std::string> errorsByOutcomeOf(const AMFLoaderEvent& reply);

/// Whether a record of a reply is about another thing than the one asked for, because its `key` names another.
/// Screens that share a method hear each other's answers, and a late one may follow a newer question. A record
/// without the key names nothing, and is taken.
bool isAboutAnother(const Value& record, std::string_view key, const Value& askedFor);

} // namespace corvane
