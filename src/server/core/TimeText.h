#pragma once

#include "server/core/Types.h"

#include <string>

namespace corvane::server {

/// A length of time in its largest unit, as in "1 second", "5 minutes" and "3 days".
std::string spanText(Time seconds);

} // namespace corvane::server
