#pragma once

#include "server/core/Types.h"

#include <string>

namespace corvane::server {

/// A length of time in its largest unit, as in "1 second", "5 minutes" and "3 days".
std::string spanText(Time seconds);
/// "5 minutes ago", and "Just now" within the first minute.
std::string agoText(Time seconds);

} // namespace corvane::server
