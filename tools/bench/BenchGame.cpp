/*
 * Plays the game through a Driver and hands each timed piece of work to a Samples, which keeps the
 * time if the work returns true. An InterceptingTransport is put around the platform's http
 * service before launch, and the methods that cast to it rely on that. A rewrite of a reply has to
 * be registered before the script or tap that sends the request.
 */
#include "bench/BenchGame.h"

#include "drive/engine/Scenario.h"
#include "drive/engine/Screen.h"
#include "platform/display/PointerInput.h"
#include "support/InterceptingTransport.h"

#include <cmath>

namespace corvane {
namespace {

void intercept(Platform& platform) {
    platform.http = create<InterceptingTransport>(platform.http);
}

Value repeated(const Value& list, std::size_t count) {
    const Value result = Value::list();
    // Rows repeat in turn, each as a record of its own: 3 rows stretched to 7 are rows 0 1 2 0 1 2
    // 0.
    for (std::size_t i = 0; i < count; ++i)
        result.push(Value::record(list.at(i % list.size()).members()));
    return result;
}

} // namespace

BenchGame::BenchGame(double scale) : _driver({.scale = scale, .prepare = intercept}) {
    play("@sign-up Vincenzo");
}

void BenchGame::play(const std::string& script) {
    Scenario(_driver, CORVANE_SCENARIOS).play(script, "benchmark");
    // The record of calls is the driver's memory, not the game's.
    static_cast<InterceptingTransport&>(*Platform::current().http).calls.clear();
}

void BenchGame::resizeNextCrimeList(std::size_t rows) {
    auto& network = static_cast<InterceptingTransport&>(*Platform::current().http);
    // `rows` is captured by value because the rewrite runs after this method has returned.
    network.rewriteNext("Mobile.getCrimes", [rows](const Value& envelope) {
        envelope["params"].set("crimes", repeated(envelope["params"]["crimes"], rows));
    });
}

bool BenchGame::frame() {
    _driver.pass(Clock::FRAME_INTERVAL);
    return !_driver.display().paint().empty();
}

void BenchGame::swipe(Point from, Point to, int steps, Samples& frames) {
    PointerInput& pointer = Stage::current().pointer();
    pointer.press(from);
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        frames.take([&] {
            pointer.move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
            return frame();
        });
    }
    // No frame passes between the last move and the release. A rest here would leave the list
    // where it was dragged, with nothing for coast() to time.
    pointer.release(to);
    pointer.lift();
}

void BenchGame::coast(Samples& frames) {
    // Frames that repaint only a corner, as the scrollbar's fade does, are no frames of a moving list.
    const double wholeList = Stage::current().windowRect().area() / 2;
    for (bool moving = true; moving;) {
        // The frame that ends the loop returns false, so its time is not kept.
        frames.take([&] {
            _driver.pass(Clock::FRAME_INTERVAL);
            const auto painted = _driver.display().paint();
            return moving = std::ranges::any_of(painted, [&](const Rect& area) { return area.area() > wholeList; });
        });
    }
}

void BenchGame::timeTap(const std::string& target, Samples& taps) {
    // Looked up before the timing starts. at(0) throws when no touch can reach the target.
    const Point point = Screen(Stage::current()).find(target).reachable.at(0);
    taps.take([&] {
        Stage::current().pointer().tap(point);
        _driver.display().paint();
        _driver.settle();
        return !_driver.display().paint().empty();
    });
}

} // namespace corvane
