#pragma once

#include "platform/data/Value.h"

namespace corvane {

// Like sortedByNumber(), these are stable and give the items of `list`.

/// In alphabetical order of `name`, whatever its case.
Value::List sortedByName(const Value& list);
/// In descending order of the text under `key`. Numbers too are compared as text, so 9 comes before 10.
Value::List sortedByTextDescending(const Value& list, std::string_view key);

} // namespace corvane
