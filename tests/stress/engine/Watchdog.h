#pragma once

#include <pthread.h>

#include <atomic>
#include <thread>

namespace corvane::stress {

/// Aborts the thread that made it, which prints its stack, when that thread takes too long between two feeds.
/// It goes by processor time, so a busy machine does not set it off; only a deadlock is told by the wall clock.
class Watchdog {
public:
    /// In seconds. A build with the sanitizers is some thirty times slower than the game as it is played.
    explicit Watchdog(double patience = 30);

    void feed();
    /// The most processor time that has passed between two feeds.
    double longestWait() const { return _longestWait; }

private:
    void watch(const std::stop_token& stop) const;

    const double _patience;
    const pthread_t _watched = pthread_self();
    clockid_t _processorClock{};
    std::atomic<double> _processorTimeFed = 0;
    std::atomic<double> _wallTimeFed = 0;
    double _longestWait = 0;
    std::jthread _thread;
};

} // namespace corvane::stress
