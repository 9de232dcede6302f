#pragma once

#include "server/core/Money.h"

namespace corvane::server {

/// As in "1 day" and "1,250 days".
inline std::string counted(Int count, const std::string& unit) {
    return withCommas(count) + " " + unit + (count == 1 ? "" : "s");
}

} // namespace corvane::server
