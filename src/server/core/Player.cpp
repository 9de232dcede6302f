#include "server/core/Player.h"

#include "server/core/Refusal.h"

#include <algorithm>

namespace corvane::server {
namespace {

// The seconds in which one point comes back; for health, one hundredth of the maximum.
constexpr Time ENERGY_PERIOD = 12;
constexpr Time BRAVE_PERIOD = 30;
constexpr Time WILL_PERIOD = 15;
constexpr Time HEALTH_PERIOD = 6;
constexpr Time TURN_PERIOD = 60;

} // namespace

void Gauge::spend(Int points) {
    require(points >= 0 && points <= value, std::string("You don't have enough ") + name + ".");
    value -= points;
}

void Gauge::drain(Int points) {
    value -= std::clamp<Int>(points, 0, value);
}

Int Gauge::restore(Int points) {
    const Int restored = std::max<Int>(0, std::min(points, max - value));
    value += restored;
    return restored;
}

void Player::requireFree() const {
    require(!jail, "You can't do that from a jail cell.");
    require(!hospital, "You can't do that from a hospital bed.");
}

Int Player::experienceRequired() const {
    return 30 + 15 * level + 5 * level * level;
}

void Player::setLevel(Int newLevel) {
    level = newLevel;
    sizeGauges();
    for (Gauge* gauge : {&energy, &brave, &will, &health, &turns})
        gauge->refill();
}

void Player::setWillBonus(Int bonus) {
    willBonus = bonus;
    sizeGauges();
    will.value = std::min(will.value, will.max);
}

void Player::advance(Time from, Time to) {
    // Points come back on the stroke of the clock, so that one timestamp serves all gauges and no remainder is lost.
    const auto strokes = [&](Time period) { return to / period - from / period; };
    sizeGauges();
    energy.restore(strokes(ENERGY_PERIOD));
    brave.restore(strokes(BRAVE_PERIOD));
    will.restore(strokes(WILL_PERIOD));
    health.restore(strokes(HEALTH_PERIOD) * (health.max / 100));
    turns.restore(strokes(TURN_PERIOD));
    for (Stay* stay : {&jail, &hospital})
        if (stay->until <= to)
            *stay = {};
    if (premiumUntil <= to)
        premiumUntil = 0;
}

void Player::sizeGauges() {
    energy.max = 95 + 5 * level;
    brave.max = 14 + level;
    will.max = 100 + willBonus;
    health.max = 75 + 25 * level;
    turns.max = 25;
}

} // namespace corvane::server
