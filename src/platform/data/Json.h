#pragma once

#include "platform/data/Value.h"

#include <string_view>

namespace corvane {

/// Reads RFC 8259 text. Throws a DecodeError that names the line of the mistake.
Value parseJson(std::string_view json);

} // namespace corvane
