#pragma once

#include <string>

namespace corvane {

/// What a panel needs to know of the screen that it is laid out for.
struct AppInfo {
    double appScale = 1;
    std::string appDevice;
    double appWidth = 0;
    double appHeight = 0;
};

} // namespace corvane
