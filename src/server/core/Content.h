#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

#include <string_view>

// What the world is made of: the JSON files of assets/world/, each read when it is first needed. `name` is the path
// below that folder without ".json".
namespace corvane::server {

/// The whole file. Everyone is handed the same Value, so never change it: put a copyOf() into a reply that adds keys.
const Value& content(std::string_view name);

/// A copy of the record with this "id" in a list, or undefined.
Value findById(const Value& list, Id id);
/// The same, but refuses with the given text if there is none.
Value requireById(const Value& list, Id id, std::string_view otherwise);

/// A copy that shares nothing with `value`.
Value copyOf(const Value& value);

} // namespace corvane::server
