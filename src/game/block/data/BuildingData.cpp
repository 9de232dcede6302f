/*
 * Works out a building's state, remaining time and prices from its record and the server's clock.
 */
#include "game/block/data/BuildingData.h"

#include "game/block/data/CorvaneBlockSystem.h"
#include "platform/data/Number.h"

#include <cmath>

namespace corvane {

bool BuildingData::isFinished() const {
    return wholePart(complete) == 1;
}

double BuildingData::timeLeft() const {
    // The clock is floored before the subtraction: with an end of 1000 and a clock of 990.7 this
    // gives 10, not 9.
    return wholePart(complete - std::floor(CorvaneBlockSystem::serverNow()));
}

double BuildingData::hurryCost() const {
    const auto coefficient = [this](std::string_view key) { return rush_formula[key].toNumber(); };
    const double seconds = complete - CorvaneBlockSystem::serverNow();
    const double byTime = std::ceil(coefficient("b") * std::log(seconds / coefficient("c")));
    // A negative logarithm argument gives NaN, and so a cost of 0.
    return std::isnan(byTime) ? 0 : wholePart(std::max(coefficient("a"), byTime));
}

std::vector<Cost> BuildingData::upgradeCosts() const {
    return costsOf(upgrade_cash, upgrade_bricks, upgrade_glass, upgrade_lumber, upgrade_steel);
}

} // namespace corvane
