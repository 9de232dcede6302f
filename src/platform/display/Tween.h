#pragma once

#include "platform/events/Callback.h"

#include <optional>

namespace corvane {

class DisplayObject;

/// Maps the share of time that has passed to the share of the way that has been gone.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double quadOut(double t);
double strongIn(double t);
double strongOut(double t);
double circIn(double t);
double circOut(double t);
} // namespace ease

/// Where a step ends. Properties that are not named are left alone.
struct TweenGoal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
};

/// Moves a display object over time. Steps run one after another, each from where the object then is:
///
///     Tween(flash).to({.alpha = 1}, 0.4, ease::strongOut).wait(1).to({.alpha = 0}, 0.4).onComplete(done);
///
/// It starts by itself, needs no holder and lapses with its target. Keep a copy only to stop it.
class Tween {
public:
    Tween() = default;
    explicit Tween(const Ref<DisplayObject>& target);

    Tween& to(const TweenGoal& goal, double seconds, Easing easing = ease::quadOut);
    Tween& wait(double seconds);
    Tween& onUpdate(Callback handler);
    Tween& onComplete(Callback handler);

    /// Leaves the target where it is; onComplete() does not run.
    void stop();
    bool running() const;

private:
    class Animation;
    Weak<Animation> _animation;
};

} // namespace corvane
