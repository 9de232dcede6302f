#include "platform/events/Timer.h"

#include "platform/events/Clock.h"

#include <cmath>

namespace corvane {

/// The part of a timer that the clock refers to. It outlives a Timer that is destroyed by its own tick.
class Timer::Ticker : public Object {
public:
    std::optional<double> delay; ///< None for every frame.
    int repeatCount = 0;
    int ticks = 0;
    Callback onTick;
    std::optional<Clock::Ticket> ticket;

    void scheduleAfter(double previous) {
        Clock& clock = Clock::current();
        ticket = clock.schedule(dueAfter(previous, clock), callback(this, &Ticker::tick));
    }

    void cancel() {
        if (ticket && Clock::exists())
            Clock::current().cancel(*ticket);
        ticket.reset();
    }

private:
    double dueAfter(double previous, const Clock& clock) const {
        if (!delay)
            return clock.nextFrame();
        // Ticks missed while the program was held up are skipped, not made up for in a burst.
        const double interval = std::fmax(*delay, 1);
        return previous + interval > clock.now() ? previous + interval : clock.now() + interval;
    }

    void tick() {
        const double due = ticket->first;
        ticket.reset();
        if (onTick && (repeatCount == 0 || ++ticks < repeatCount))
            scheduleAfter(due);
        onTick();
    }
};

Timer::Timer(double delay, int repeatCount) : _ticker(create<Ticker>()) {
    _ticker->delay = delay;
    _ticker->repeatCount = repeatCount;
}

Timer Timer::everyFrame() {
    Timer timer(0);
    timer._ticker->delay.reset();
    return timer;
}

Timer::~Timer() {
    if (_ticker)
        stop();
}

void Timer::start(Callback onTick) {
    stop();
    _ticker->ticks = 0;
    _ticker->onTick = std::move(onTick);
    _ticker->scheduleAfter(Clock::current().now());
}

void Timer::stop() {
    _ticker->cancel();
}

bool Timer::running() const {
    return _ticker->ticket.has_value();
}

void Timer::setDelay(double delay) {
    _ticker->delay = delay;
}

} // namespace corvane
