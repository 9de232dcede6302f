/*
 * Measures one thread from another. feed() stamps the watched thread's processor clock and the
 * wall clock, and watch() compares both stamps with the present every ROUND until it is stopped or
 * a limit is passed. The stamps are atomic because both threads use them.
 */
#include "stress/engine/Watchdog.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

extern "C" const char* __asan_default_options() {
    // The others spare the system most of its page faults.
    return "handle_abort=1:allocator_release_to_os_interval_ms=-1:quarantine_size_mb=128:malloc_context_size=12";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace corvane::stress {
namespace {

// With a patience of 30 seconds the wall clock allows 30 * 8 = 240. A blocked thread uses no
// processor time, so the other limit would not catch it.
constexpr double WALL_CLOCK_ALLOWANCE = 8;
constexpr std::chrono::milliseconds ROUND{50};

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

Watchdog::Watchdog(double patience) : _patience(patience) {
    pthread_getcpuclockid(_watched, &_processorClock);
    // Without this, the first feed() would count all that the thread did earlier as one long wait.
    _processorTimeFed = secondsOn(_processorClock);
    feed();
    // Started last, since stamps still at 0 could look like a hang.
    _thread = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

void Watchdog::feed() {
    const double now = secondsOn(_processorClock);
    _longestWait = std::max(_longestWait, now - _processorTimeFed.exchange(now));
    _wallTimeFed = secondsOn(CLOCK_MONOTONIC);
}

void Watchdog::watch(const std::stop_token& stop) const {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(ROUND)) {
        if (secondsOn(_processorClock) - _processorTimeFed > _patience ||
            secondsOn(CLOCK_MONOTONIC) - _wallTimeFed > _patience * WALL_CLOCK_ALLOWANCE) {
            std::fputs("The game hangs.\n", stderr);
            pthread_kill(_watched, SIGABRT);
            return;
        }
    }
}

} // namespace corvane::stress
