#pragma once

#include <string>

namespace corvane {

struct SocialProfile {
    std::string id;
    std::string name;
    std::string gender; ///< "male" or "female" in any case, or anything else.
    std::string email;

    bool operator==(const SocialProfile&) const = default;
};

} // namespace corvane
