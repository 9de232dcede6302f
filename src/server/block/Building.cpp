/*
 * Works out a building's plot, output and hurrying price from its plan, level and timestamps.
 * waiting, nextOutput and collect all rest on batches, which counts the whole intervals since
 * producingSince.
 */
#include "server/block/Building.h"

#include <algorithm>
#include <cmath>

namespace corvane::server {

bool Plot::overlaps(const Plot& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Plot Building::footprint() const {
    return flipped ? Plot{x, y, plan->height, plan->width} : Plot{x, y, plan->width, plan->height};
}

Int Building::hurryCost(Time now) const {
    const auto secondsLeft = static_cast<double>(ready - now);
    // With 600 seconds left this is 5 × ln 10 rounded up, so 12; at 60 or fewer the least price
    // holds. The works must still be under way, as the logarithm needs time left.
    return std::max(HURRY_LEAST, toInt64(std::ceil(HURRY_FACTOR * std::log(secondsLeft / HURRY_SCALE))));
}

Int Building::waiting(Time now) const {
    return isFinished(now) ? std::min(capacity(), stored + batches(now) * quantity()) : 0;
}

Time Building::nextOutput(Time now) const {
    return plan->output.resource ? producingSince + (batches(now) + 1) * plan->output.interval : 0;
}

Int Building::collect(Time now) {
    const Int amount = waiting(now);
    // A full building has been standing idle, so it has no batch under way.
    producingSince = amount == capacity() ? now : producingSince + batches(now) * plan->output.interval;
    stored = 0;
    return amount;
}

void Building::startUpgrade(Time now) {
    // Must come first: a higher level or a later finish would change what waiting returns.
    stored = waiting(now);
    ++level;
    finishAt(now + plan->worksTime(level));
}

Int Building::batches(Time now) const {
    return plan->output.resource && now > producingSince ? (now - producingSince) / plan->output.interval : 0;
}

} // namespace corvane::server
