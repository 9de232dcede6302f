#pragma once

#include "platform/events/Callback.h"

namespace corvane {

/// Calls back again and again on the current Clock. Keep it as a member: it stops when it is destroyed.
class Timer {
public:
    /// `delay` is in milliseconds. A `repeatCount` of 0 repeats until stop().
    explicit Timer(double delay, int repeatCount = 0);
    /// Ticks on every display frame, 60 times a second. Run it only while something moves.
    static Timer everyFrame();

    Timer(Timer&&) noexcept = default;
    ~Timer();

    /// Starts from zero, also when it is running already.
    void start(Callback onTick);
    void stop();
    bool running() const;

    /// Applies from the next tick or start on.
    void setDelay(double delay);

private:
    class Ticker;
    Ref<Ticker> _ticker;
};

} // namespace corvane
