#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Object.h"

#include <string>
#include <vector>

namespace corvane {

struct NetworkInterface {
    std::string hardwareAddress; ///< Empty when it has none.
    std::vector<std::string> addresses;
};

/// The main screen, in pixels.
struct ScreenFigures {
    Rect bounds;
    Rect visibleBounds; ///< Without the system's own bars.
    double dotsPerInch = 0;
};

/// Facts about the machine.
class Device : public Object {
public:
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
    virtual ScreenFigures screen() const = 0;
    /// The seconds that local time is ahead of UTC at that moment, itself in seconds since the Unix epoch.
    virtual double utcOffset(double time) const = 0;
};

} // namespace corvane
