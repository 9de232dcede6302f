/*
 * Drives tap areas and buttons with a scripted pointer and counts the callbacks in one shared
 * counter. The cases cover what separates a tap from a drag, what a button does while it is
 * inactive, and which frame of its art it shows in each pointer state. Time matters as well,
 * because a tap area ignores further taps for a while after one it has accepted.
 */
#include "framework/mobile/ui/TapButton.h"
#include "framework/mobile/ui/TapSprite.h"
#include "framework/utils/GenericButton.h"
#include "platform/display/TextField.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

struct Buttons : FrameworkTest {
    // The clock stands still during the whole gesture, so distance alone decides.
    void slide(Point from, Point to) {
        pointer.press(from);
        pointer.move(to);
        pointer.release(to);
    }

    int taps = 0;
    Callback count = call([this] { ++taps; });
};

TEST_F(Buttons, ATapAreaTellsATapFromADrag) {
    stage->addChild(create<TapSprite>(100, 100, 10, 10, count));
    // Twenty on both axes is still a tap, although the diagonal is about 28, so each axis is
    // judged by itself; 21 on one axis is a drag.
    slide({20, 20}, {40, 40});
    EXPECT_EQ(taps, 1);

    slide({20, 20}, {20, 41});
    clock.advance(299);
    // At 299 ms the wait after the first tap is still running and this tap is lost.
    pointer.tap({20, 20});
    EXPECT_EQ(taps, 1);
    clock.advance(300);
    pointer.tap({20, 20});
    EXPECT_EQ(taps, 2);

    pointer.press({20, 20});
    pointer.move({90, 90});
    clock.advance(1000);
    pointer.release({90, 90});
    EXPECT_EQ(taps, 2) << "the wait after the earlier tap ended during this drag";
}

TEST_F(Buttons, APressThatSlipsOffATapAreaDoesNotSpoilTheNextTap) {
    stage->addChild(create<TapSprite>(100, 100, 0, 0, count));
    // The release at x 105 falls outside the area of 100, so the area must forget this press
    // without having seen its end.
    slide({95, 50}, {105, 50});
    pointer.move({300, 300});
    pointer.tap({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, ATapButtonActsOnlyWhileActiveAndMayRemoveItself) {
    // The weak reference leaves the stage as the owner, so removing the button there really
    // destroys it.
    const Weak<TapButton> button = stage->addChild(create<TapButton>());
    button.lock()->addChild(box(50, 50));
    button.lock()->setCallBack(count);
    // Setting a callback is not enough; the button does not act before init has made it active.
    pointer.tap({5, 5});
    button.lock()->init({}, false);
    pointer.tap({5, 5});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(button.lock()->alpha(), 0.5);
    // An inactive tap button is dimmed but still takes the touch.
    EXPECT_EQ(pointer.targetAt({5, 5}), button.lock());

    // An init without a callback keeps the one set earlier.
    button.lock()->init();
    pointer.tap({5, 5});
    EXPECT_EQ(taps, 1);
    button.lock()->init(call([&] { stage->removeAllChildren(); }));
    pointer.tap({5, 5});
    EXPECT_TRUE(button.expired());
}

TEST_F(Buttons, AGenericButtonShowsTheFramesItHas) {
    // One row for a button with one, two and three frames; the columns are hovering, pressed,
    // released and lifted. Without a third frame, pressing shows the second.
    const std::vector<int> expected[] = {{1, 1, 1, 1}, {2, 2, 2, 1}, {2, 3, 2, 1}};
    std::string art = "<text id='txtButton' y='20'>-</text>";
    for (int frames = 1; frames <= 3; ++frames) {
        const auto button = stage->addChild(create<GenericButton>());
        // The art grows with each pass, so the third button has frames 1 to 3.
        dress(*button, art += "<rect data-frame='" + std::to_string(frames) + "' width='50' height='50'/>");
        button->init("OK", count);
        EXPECT_EQ(button->txtButton()->text(), "OK");

        std::vector<int> shown;
        for (const auto step : {&PointerInput::move, &PointerInput::press, &PointerInput::release}) {
            std::invoke(step, pointer, Point{40, 40});
            shown.push_back(button->currentFrame());
        }
        pointer.lift();
        shown.push_back(button->currentFrame());
        EXPECT_EQ(shown, expected[frames - 1]);

        button->setActive(false);
        // Unlike a tap button, an inactive generic button lets the touch through to the stage.
        EXPECT_EQ(pointer.targetAt({40, 40}), stage);
        button->kill();
    }
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(stage->numChildren(), 0);
}

} // namespace
} // namespace corvane
