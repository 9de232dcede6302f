#pragma once

#include "framework/utils/MD5.h"

namespace corvane {

/// What both picture caches keep a URL's picture under.
inline std::string imageCacheKey(std::string_view url) {
    return "h" + MD5::encrypt(url);
}

} // namespace corvane
