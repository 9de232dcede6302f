#pragma once

#include <string>

namespace corvane {

/// What every piece of the block shares: where the pictures are, the resources, and the server's clock.
class CorvaneBlockSystem {
public:
    CorvaneBlockSystem() = delete;

    static constexpr double SECONDS_PER_MINUTE = 60;

    static std::string imageBuildingPrefix();
    static std::string resourcePrefix();
    static std::string resourceNameById(double id);
    static std::string resourceImageById(double id);

    /// Sets the clock by a reply's server time. False, with nothing changed, for a reply older than one before it.
    static bool stepClock(const std::string& serverTime);
    static void resetClock() { TIME_REMOTE = TIME_LOCAL = TIME_LOCAL_DIFF = 0; }
    /// The device's clock shifted by the difference that was last measured, in seconds with their fraction.
    static double serverNow();

    // In whole seconds, as of the last reply: the server's clock, the device's, and how far that is ahead.
    static inline double TIME_REMOTE = 0;
    static inline double TIME_LOCAL = 0;
    static inline double TIME_LOCAL_DIFF = 0;
};

} // namespace corvane
