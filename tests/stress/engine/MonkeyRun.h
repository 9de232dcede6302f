#pragma once

#include "stress/engine/Audit.h"

#include <map>

namespace corvane::stress {

struct MonkeyReport {
    int calls = 0; ///< Those that the server got.
    Methods reached;
    std::map<std::string, int> mishaps;
    double longestStep = 0; ///< In seconds of processor time.
    /// What the screen showed after the last input.
    std::string lastScreen;
};

/// Follows part of a scenario, which leads to places that chance would hardly find, and lets the monkey loose there in
/// all weathers. The seed decides everything. Throws std::runtime_error.
MonkeyReport runMonkey(std::uint64_t seed, int inputs);

} // namespace corvane::stress
