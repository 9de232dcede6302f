/*
 * Arms a single-shot Qt timer for the clock's earliest task, and again after each run or when an
 * earlier task arrives.
 */
#include "platform/qt/graphics/ClockDriver.h"

#include "platform/events/Clock.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace corvane {

ClockDriver::ClockDriver(Clock& clock) : _clock(clock), _timer(std::make_unique<QTimer>()) {
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    _timer->callOnTimeout([this] {
        _clock.runDue();
        sleepUntilDue();
    });
    _clock.onEarlierTask = [this] { sleepUntilDue(); };
    sleepUntilDue();
}

ClockDriver::~ClockDriver() {
    _clock.onEarlierTask = nullptr;
}

void ClockDriver::sleepUntilDue() {
    constexpr double LONGEST_SLEEP = 3'600'000;
    // Rounded up: a task due in 5.3 ms gets 6, as waking at 5 would find it not yet due.
    if (const auto due = _clock.nextDue())
        _timer->start(static_cast<int>(std::clamp(std::ceil(*due - _clock.now()), 0.0, LONGEST_SLEEP)));
}

} // namespace corvane
