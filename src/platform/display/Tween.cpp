/*
 * Moves a display object through a queue of timed steps, one clock frame at a time. Constructing a
 * Tween schedules the first frame, and the chained calls then fill the queue and the handlers.
 * Each frame applies the front step, drops the steps that are over, schedules the next frame while
 * steps remain, and then runs the handlers.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/events/Clock.h"

#include <cmath>
#include <deque>

namespace corvane {

double ease::linear(double t) {
    return t;
}

double ease::quadOut(double t) {
    return t * (2 - t);
}

double ease::strongIn(double t) {
    return std::pow(t, 5);
}

// Runs strongIn() backwards from the end: half the time gives 1 - 0.5^5 = 0.96875 of the way.
double ease::strongOut(double t) {
    return 1 - strongIn(1 - t);
}

// Needs t within 0 to 1, as the root of a negative number is NaN; advance() passes no share above
// 1.
double ease::circIn(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double ease::circOut(double t) {
    return 1 - circIn(1 - t);
}

/// Owned by its next frame's task on the clock, so it lives exactly as long as it runs.
class Tween::Animation : public Object {
public:
    struct Step {
        TweenGoal goal;
        double duration;
        Easing easing;
    };

    explicit Animation(const Ref<DisplayObject>& target) : _target(target), _stepStart(Clock::current().now()) {}

    void awaitFrame() {
        const auto frame = [](DisplayObject& target, const Ref<Animation>& self) { self->onFrame(target); };
        Clock::current().schedule(Clock::current().nextFrame(), callback(_target.lock(), frame, refTo(this)));
    }

    bool running() const { return !steps.empty() && !_target.expired(); }

    std::deque<Step> steps;
    Callback onUpdate;
    Callback onComplete;

private:
    void onFrame(DisplayObject& target) {
        // After stop() the frame already scheduled still comes. It ends here, with no handler
        // called and no further frame.
        if (steps.empty())
            return;
        // One frame can end several steps. The next start moves on by the duration, not to the
        // current time, so lateness does not add up: if a 400 ms step ends at 416 ms, the next is
        // already 16 ms in.
        while (!steps.empty() && advance(target, steps.front())) {
            _stepStart += steps.front().duration;
            _origin.reset();
            steps.pop_front();
        }
        if (!steps.empty())
            awaitFrame();
        // Read before the handlers run, so a stop() inside onUpdate does not pass for completion.
        const bool finished = steps.empty();
        onUpdate();
        if (finished)
            onComplete();
    }

    /// True when the step is over.
    bool advance(DisplayObject& target, const Step& step) {
        // Taken on the step's first frame, not in to(), so the step begins wherever the object has
        // got to by then.
        if (!_origin)
            _origin = {target.x(), target.y(), target.scaleX(), target.scaleY(), target.alpha()};
        const double elapsed = Clock::current().now() - _stepStart;
        const bool over = elapsed >= step.duration - 1e-3;
        // A finished step gets exactly 1 and so lands on its goal, and a step of no length is
        // never divided by. The tolerance above can put the next start slightly in the future,
        // hence the floor of 0.
        const double share = over ? 1 : step.easing(std::fmax(elapsed, 0) / step.duration);
        const auto apply = [&](std::optional<double> TweenGoal::*property, void (DisplayObject::*set)(double)) {
            if (step.goal.*property)
                (target.*set)(std::lerp(*(*_origin.*property), *(step.goal.*property), share));
        };
        apply(&TweenGoal::x, &DisplayObject::setX);
        apply(&TweenGoal::y, &DisplayObject::setY);
        apply(&TweenGoal::scaleX, &DisplayObject::setScaleX);
        apply(&TweenGoal::scaleY, &DisplayObject::setScaleY);
        apply(&TweenGoal::alpha, &DisplayObject::setAlpha);
        return over;
    }

    Weak<DisplayObject> _target;
    double _stepStart;
    std::optional<TweenGoal> _origin;
};

// The frame must be scheduled before the local reference goes, because _animation is weak and
// keeps nothing alive.
Tween::Tween(const Ref<DisplayObject>& target) {
    const auto animation = create<Animation>(target);
    animation->awaitFrame();
    _animation = animation;
}

Tween& Tween::to(const TweenGoal& goal, double seconds, Easing easing) {
    if (const auto animation = _animation.lock())
        animation->steps.push_back({goal, std::fmax(seconds, 0) * 1000, easing});
    return *this;
}

// An empty goal sets no property, so the step only takes up time.
Tween& Tween::wait(double seconds) {
    return to({}, seconds);
}

Tween& Tween::onUpdate(Callback handler) {
    if (const auto animation = _animation.lock())
        animation->onUpdate = std::move(handler);
    return *this;
}

Tween& Tween::onComplete(Callback handler) {
    if (const auto animation = _animation.lock())
        animation->onComplete = std::move(handler);
    return *this;
}

void Tween::stop() {
    if (const auto animation = _animation.lock())
        animation->steps.clear();
}

bool Tween::running() const {
    const auto animation = _animation.lock();
    return animation && animation->running();
}

} // namespace corvane
