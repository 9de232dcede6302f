#pragma once

#include "platform/events/Callback.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>

namespace corvane {

/// The one source of time for timers, frames, tweens and the date. All times are milliseconds.
///
/// A manual clock stands still until advance() moves it, so no test sleeps. A real one follows the system's, and the
/// window calls runDue() when nextDue() comes.
class Clock {
public:
    enum class Kind { Manual, Real };
    /// Names a scheduled task: its due time, and a serial number that keeps equal times in order.
    using Ticket = std::pair<double, std::uint64_t>;

    static constexpr double FRAME_INTERVAL = 1000.0 / 60;

    /// Becomes the current clock for as long as it lives. A manual clock starts at the present date.
    explicit Clock(Kind kind = Kind::Manual);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    static Clock& current();
    static bool exists();

    /// Time since the clock was made; it never runs backward. Any thread may ask.
    double now() const;
    /// Time since the Unix epoch. Any thread may ask.
    double date() const;
    /// Sets a manual clock's date without running any timer.
    void setDate(double date);

    /// Runs `task` once, `delay` from now. See Timer for one that repeats or can be stopped.
    void after(double delay, Callback task);
    Ticket schedule(double due, Callback task);
    void cancel(Ticket ticket);
    /// When the next frame begins. Frames lie on one grid, so that all animations share their paints.
    double nextFrame() const;

    /// Moves a manual clock, stopping at each task that falls due on the way.
    void advance(double duration);

    void runDue();
    std::optional<double> nextDue() const;
    /// Called when a task becomes the earliest, so that whoever sleeps until nextDue() can wake sooner.
    std::function<void()> onEarlierTask;

private:
    void runUntil(double time);

    const Kind _kind;
    const double _steadyStart;
    std::atomic<double> _manualNow = 0;
    std::atomic<double> _manualEpoch;
    std::map<Ticket, Callback> _tasks;
    std::uint64_t _serial = 0;
};

} // namespace corvane
