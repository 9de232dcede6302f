#pragma once

#include <memory>

class QTimer;

namespace corvane {

class Clock;

/// Runs a real clock's tasks from Qt's event loop, and sleeps for as long as none is due.
class ClockDriver {
public:
    explicit ClockDriver(Clock& clock);
    ~ClockDriver();

private:
    void sleepUntilDue();

    Clock& _clock;
    std::unique_ptr<QTimer> _timer;
};

} // namespace corvane
