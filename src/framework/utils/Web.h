#pragma once

#include <string_view>

namespace corvane {

class Web {
public:
    /// Opens a web address in the system's browser. False when that is refused.
    static bool openUrl(std::string_view address, std::string_view window = "_blank");
};

} // namespace corvane
