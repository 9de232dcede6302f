#pragma once

#include "platform/data/Value.h"
#include "server/core/Player.h"

#include <algorithm>

namespace corvane::server {

/// A stat of a player, under the key that calls and content have for it.
struct Stat {
    std::string_view key;
    double Player::*value;
};

inline constexpr Stat STATS[] = {
    {"strength", &Player::strength}, {"speed", &Player::speed}, {"defense", &Player::defense}, {"iq", &Player::iq},
    {"labor", &Player::labor},
};

/// Null for any other key.
inline const Stat* findStat(std::string_view key) {
    const Stat* found = std::ranges::find(STATS, key, &Stat::key);
    return found == std::end(STATS) ? nullptr : found;
}

/// Puts every stat into a record. Other players are never sent them.
inline void addStats(const Value& record, const Player& player) {
    for (const Stat& stat : STATS)
        record.set(stat.key, player.*stat.value);
}

} // namespace corvane::server
