#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

namespace corvane::server {

/// The game's luck. One seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to but not including 1.
    double fraction();
    bool chance(double probability) { return fraction() < probability; }
    /// Both ends included.
    Int between(Int lowest, Int highest);
    /// One item of a list; undefined if it is empty.
    Value pick(const Value& list);

private:
    std::uint64_t _state;
};

} // namespace corvane::server
