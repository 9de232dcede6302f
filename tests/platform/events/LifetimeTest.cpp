/*
 * Checks who keeps whom alive among listeners, timers, tweens and callbacks, and in which order
 * they run. A recorder appends a letter to a shared log for each call, and the log is then
 * compared as one string. Time moves only when a test advances the clock, so results do not depend
 * on the speed of the machine.
 */
#include "platform/display/Shape.h"
#include "platform/display/Tween.h"
#include "platform/events/Timer.h"
#include "support/StageTest.h"

namespace corvane {
namespace {

constexpr EventType<> PING{"ping"};

struct NumberEvent : Event {
    using Event::Event;
    // The same text as the plain event above but another event class, which is what the test on
    // shared texts relies on.
    static constexpr EventType<NumberEvent> PING{"ping"};
    int number = 0;
};

struct Recorder : Sprite {
    explicit Recorder(std::string& log) : log(log) {}
    void a() { log += 'a'; }
    void b() { log += 'b'; }
    void c() { log += 'c'; }
    void number(const NumberEvent& event) { log += std::to_string(event.number); }
    // Removes the panel that holds this object and then still reads its own name, so the caller
    // has to keep the object alive until the handler returns.
    void leave() {
        parent()->removeFromParent();
        log += name();
    }

    std::string& log;
    Timer timer{100};
};

struct Lifetime : StageTest {
    // Must stay ahead of the recorder, which keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    std::string log;
    Ref<Recorder> recorder = create<Recorder>(log);
    Ref<EventDispatcher> source = create<EventDispatcher>();
};

TEST_F(Lifetime, ListenersRunByPriorityThenInOrderAndOnlyOnce) {
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::b);
    source->addEventListener(PING, recorder.get(), &Recorder::c, 100);
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->dispatchEvent(PING);
    // The higher priority puts c first. Adding a a second time neither doubles it nor moves it
    // behind b.
    EXPECT_EQ(log, "cab");
}

TEST_F(Lifetime, AHandlerThatTakesAnEventHearsOnlyItsOwnClassOfASharedText) {
    source->addEventListener(NumberEvent::PING, recorder.get(), &Recorder::number);
    source->addEventListener(NumberEvent::PING, recorder.get(), &Recorder::a);
    NumberEvent seven(NumberEvent::PING);
    seven.number = 7;
    source->dispatchEvent(seven);
    // The plain event matches by text, but the handler that wants a number is skipped, as there is
    // none to read. The handler without a parameter runs both times.
    source->dispatchEvent(PING);
    EXPECT_EQ(log, "7aa");
}

TEST_F(Lifetime, ListenersAddedOrRemovedDuringADispatchMissIt) {
    source->addEventListener(PING, call([&] {
                                 source->removeEventListener(PING, recorder.get(), &Recorder::a);
                                 source->addEventListener(PING, recorder.get(), &Recorder::c);
                             }));
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::b);
    source->dispatchEvent(PING);
    EXPECT_EQ(log, "b");
}

TEST_F(Lifetime, AHandlerMayDestroyThePanelItRunsIn) {
    auto panel = stage->addChild(create<Sprite>());
    panel->addChild(recorder, "button")->graphics().drawRect({0, 0, 50, 50}, {});
    recorder->addEventListener(PointerEvent::CLICK, recorder.get(), &Recorder::leave);
    stage->addEventListener(PointerEvent::CLICK, call([&] { log += "+stage"; }));
    // Moves the last local reference to the panel away. Together with the reset below this leaves
    // the display list as the only owner.
    const Weak<Sprite> watched = std::exchange(panel, nullptr);
    recorder.reset();

    pointer.tap({10, 10});
    // The click still reaches the stage although its target was removed on the way.
    EXPECT_EQ(log, "button+stage");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Lifetime, NothingOutlivesItsOwnerOrKeepsItAlive) {
    // The callback refers to the recorder without owning it. The same holds for the listener, both
    // timers, the delayed call and the tween below, so the reset really destroys it.
    const Callback stored = callback(recorder, &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    recorder->timer.start(stored);
    Timer foreign(10);
    foreign.start(stored);
    clock.after(10, stored);
    const Tween tween = Tween(recorder).to({.x = 9}, 0.1).onComplete(call([&] { log += "done"; }));
    recorder.reset();

    stored();
    source->dispatchEvent(PING);
    clock.advance(1000);
    EXPECT_EQ(log, "");
    // Beyond staying silent, each holder must have stopped, with nothing left due on the clock.
    EXPECT_FALSE(stored || foreign.running() || tween.running() || clock.nextDue());
}

TEST_F(Lifetime, ATickMayDestroyItsTimerAndACallReplaceItsCallback) {
    auto timer = std::make_unique<Timer>(10);
    // The tick destroys the timer that is calling it. Nine more ticks would fit into the 100, and
    // none may follow.
    timer->start(call([&] { timer.reset(); }));
    clock.advance(100);
    EXPECT_FALSE(timer);

    Callback slot;
    slot = call([&, kept = std::string(100, 'x')] {
        // Clears the callback while it runs, then reads its captured string. The call must hold on
        // to the function until it returns; 100 characters make the string live on the heap, where
        // an early release would show.
        slot = {};
        log = kept;
    });
    slot();
    EXPECT_EQ(log.size(), 100u);
}

using Time = Lifetime;

TEST_F(Time, TimersFireInOrderOfTimeAndAsOftenAsAsked) {
    Timer thrice(30, 3);
    thrice.start(callback(recorder, &Recorder::a));
    recorder->timer.start(callback(recorder, &Recorder::b));
    clock.after(45, callback(recorder, &Recorder::c));
    clock.advance(200);
    // a at 30, c at 45, a at 60 and 90, then b at 100 and 200; a call due exactly at the end still
    // runs.
    EXPECT_EQ(log, "acaabb");
    EXPECT_FALSE(thrice.running());
}

TEST_F(Time, ASecondHasSixtyFrames) {
    Timer frames = Timer::everyFrame();
    frames.start(callback(recorder, &Recorder::a));
    // A frame lasts 16.67 ms, so the remainder has to carry over: rounding to 17 would give 58
    // frames, to 16 would give 62.
    for (int i = 0; i < 100; ++i)
        clock.advance(10);
    EXPECT_EQ(log.size(), 60u);
}

TEST_F(Time, ATweenRunsItsStepsWithoutAHolderAndCanBeStopped) {
    // The tween is a temporary that nobody stores, and it still runs to its end.
    Tween(recorder)
        .to({.x = 100}, 1, ease::linear)
        .wait(1)
        .to({.x = 0, .alpha = 0}, 1, ease::strongOut)
        .onComplete(callback(recorder, &Recorder::a));
    // Sampled every half second: rising, holding for a second, then falling. Halfway through the
    // last step 100 * 0.5^5 = 3.125 is left, and completion is logged only after the sixth
    // advance.
    for (const double expected : {50.0, 100.0, 100.0, 100.0, 3.125, 0.0}) {
        EXPECT_EQ(log, "");
        clock.advance(500);
        EXPECT_NEAR(recorder->x(), expected, 1e-6);
    }
    EXPECT_EQ(log, "a");

    Tween stopped = Tween(recorder).to({.y = 100}, 1, ease::linear).onComplete(callback(recorder, &Recorder::b));
    clock.advance(250);
    // Stopping leaves y at a quarter of the way and drops the completion call.
    stopped.stop();
    clock.advance(2000);
    EXPECT_NEAR(recorder->y(), 25, 1e-6);
    EXPECT_EQ(log, "a");
}

} // namespace
} // namespace corvane
