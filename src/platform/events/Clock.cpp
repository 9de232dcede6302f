/*
 * Tasks sit in a map ordered by due time and then serial number, and run from its front. Both
 * advance() and runDue() end in runUntil(), which takes each task out before calling it, so a task
 * may schedule or cancel others. Creating a clock registers it for current(), and a second one
 * throws while the first lives.
 */
#include "platform/events/Clock.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace corvane {
namespace {

Clock* currentClock = nullptr;

/// Frame times are thirds of a millisecond, so sums of them miss a round time by a hair.
constexpr double TOLERANCE = 1e-4;

template <class SystemClock>
double read() {
    return std::chrono::duration<double, std::milli>(SystemClock::now().time_since_epoch()).count();
}

} // namespace

Clock::Clock(Kind kind)
    : _kind(kind), _steadyStart(read<std::chrono::steady_clock>()),
      _manualEpoch(std::floor(read<std::chrono::system_clock>() / 1000) * 1000) {
    if (currentClock)
        throw std::logic_error("there is a clock already");
    currentClock = this;
}

Clock::~Clock() {
    currentClock = nullptr;
}

Clock& Clock::current() {
    if (!currentClock)
        throw std::logic_error("there is no clock");
    return *currentClock;
}

bool Clock::exists() {
    return currentClock != nullptr;
}

double Clock::now() const {
    return _kind == Kind::Real ? read<std::chrono::steady_clock>() - _steadyStart : _manualNow.load();
}

double Clock::date() const {
    return _kind == Kind::Real ? read<std::chrono::system_clock>() : _manualEpoch + _manualNow;
}

void Clock::setDate(double date) {
    // Shifts the epoch rather than the elapsed time, so now() and the due times stay as they were.
    _manualEpoch = date - _manualNow;
}

void Clock::after(double delay, Callback task) {
    schedule(now() + std::fmax(delay, 0), std::move(task));
}

Clock::Ticket Clock::schedule(double due, Callback task) {
    const Ticket ticket{due, ++_serial};
    const auto position = _tasks.emplace(ticket, std::move(task)).first;
    // Only a task that lands at the front changes nextDue().
    if (position == _tasks.begin() && onEarlierTask)
        onEarlierTask();
    return ticket;
}

void Clock::cancel(Ticket ticket) {
    // Taken out first: destroying the task's parameters may cancel further tasks.
    const auto cancelled = _tasks.extract(ticket);
}

double Clock::nextFrame() const {
    // Just short of 16.667, the tolerance counts the frame as begun and gives 33.333, not the same
    // frame twice.
    return (std::floor((now() + TOLERANCE) / FRAME_INTERVAL) + 1) * FRAME_INTERVAL;
}

void Clock::advance(double duration) {
    const double end = now() + std::fmax(duration, 0);
    runUntil(end);
    _manualNow = end;
}

void Clock::runDue() {
    runUntil(now());
}

std::optional<double> Clock::nextDue() const {
    return _tasks.empty() ? std::nullopt : std::optional(_tasks.begin()->first.first);
}

void Clock::runUntil(double time) {
    // Looks up the front afresh each round, so a task scheduled by another still runs if due by
    // `time`.
    while (nextDue() && *nextDue() <= time + TOLERANCE) {
        const auto task = _tasks.extract(_tasks.begin());
        // A task scheduled for the past must not turn the time back.
        _manualNow = std::fmax(_manualNow, task.key().first);
        task.mapped()();
    }
}

} // namespace corvane
