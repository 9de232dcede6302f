/*
 * Scales the bar by value over maximum: 30 of 120 gives 0.25, and a division by zero gives 0.
 */
#include "game/mobile/ProgressBar.h"

#include <cmath>

namespace corvane {

void ProgressBar::init(double value, double max) {
    const double fraction = value / max;
    child("bar")->setScaleX(std::isfinite(fraction) && fraction > 0 ? fraction : 0);
}

} // namespace corvane
