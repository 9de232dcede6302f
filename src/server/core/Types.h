#pragma once

#include <cstdint>

namespace corvane::server {

/// Counts, money and goods are whole numbers on the server.
using Int = std::int64_t;
using Id = Int;
/// Seconds since the epoch, or a number of seconds.
using Time = Int;

inline constexpr Time MINUTE = 60;
inline constexpr Time HOUR = 60 * MINUTE;
inline constexpr Time DAY = 24 * HOUR;

} // namespace corvane::server
