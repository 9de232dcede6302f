#pragma once

#include <string_view>

namespace corvane {

/// Writes a diagnostic line, which shows only with --verbose. Never pass a session id, a key or a password.
void trace(std::string_view line);

} // namespace corvane
