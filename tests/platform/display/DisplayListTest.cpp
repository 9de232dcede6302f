/*
 * Exercises the geometry of nested display objects and the way touches find their target. Sprites
 * are placed on the fixture's stage or in loose containers, then measured through bounds and size
 * or probed with the pointer. Size and hits follow different rules: hidden children count for size
 * but take no touch, and a mask cuts touches but not size.
 */
#include "platform/data/Number.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

namespace corvane {
namespace {

struct DisplayList : StageTest {
    static Ref<Sprite> box(Sprite& parent, const Rect& area, std::string_view name = {}) {
        auto sprite = parent.addChild(create<Sprite>(), name);
        sprite->graphics().drawRect(area, {});
        return sprite;
    }

    // Names the sprite that a touch at this point would reach; an empty result means that the
    // target has no name.
    std::string hit(double x, double y) { return pointer.targetAt({x, y})->name(); }
};

TEST_F(DisplayList, SizeCountsHiddenAndMaskedChildrenUnderTheOwnTransform) {
    const auto panel = create<Sprite>();
    box(*panel, {10, 10, 20, 20});
    const auto hidden = box(*panel, {0, 0, 10, 10});
    hidden->setPosition(100, 40);
    hidden->setVisible(false);
    panel->addChild(create<Sprite>())->setPosition(900, 900);
    panel->setMask(panel->addChild(Shape::rectangle({10, 10, 5, 5}, {})));
    // The first box spans 10 to 30 and the hidden one 100 to 110 across and 40 to 50 down, which
    // together make 100 by 40. The empty sprite at 900 adds nothing and the 5 by 5 mask cuts
    // nothing.
    EXPECT_EQ(panel->bounds(), (Rect{10, 10, 100, 40}));

    panel->setScaleX(-1);
    // Resizing keeps the mirroring: 100 wide to 50 gives -0.5, not 0.5.
    panel->setSize(50, 80);
    EXPECT_EQ(panel->scaleX(), -0.5);
    EXPECT_EQ(panel->scaleY(), 2);
    // A quarter turn swaps the sides, so the width is now the scaled height: 40 * 2 = 80. Without
    // the hidden child it is 20 * 2 = 40.
    panel->setRotation(90);
    EXPECT_NEAR(panel->width(), 80, 1e-9);

    hidden->removeFromParent();
    EXPECT_NEAR(panel->width(), 40, 1e-9);
}

TEST_F(DisplayList, UnusableNumbersAreIgnoredAndHugeOnesHarmless) {
    const auto empty = stage->addChild(create<Sprite>());
    // An empty sprite has no size to divide by, so its scale must stay 1.
    empty->setSize(50, 50);
    empty->setPosition(NOT_A_NUMBER, 5);
    EXPECT_EQ(empty->matrix(), Matrix::translation({0, 5}));

    const auto huge = box(*stage, {-1, -1, 1e12, 1e12});
    huge->addChild(create<Bitmap>(BitmapData::capture(*huge, {0, 0, 4, 4})));
    // 1e12 * 1e300 overflows a double to infinity, and painting still has to cope.
    huge->setScale(1e300);
    huge->setAlpha(0.5);
    EXPECT_FALSE(display.paint().empty());
}

TEST_F(DisplayList, PicturesGiveTheirHitToTheContainerOnlyWhereNoTargetIsHit) {
    const auto bar = stage->addChild(create<Sprite>(), "bar");
    const auto button = box(*bar, {0, 0, 50, 50}, "button");
    // The picture lies on top of the button and reaches 50 further right. It never becomes the
    // target itself, and where it covers the button the button wins.
    bar->addChild(create<Bitmap>(BitmapData::transparent(100, 50)));
    EXPECT_EQ(hit(10, 10), "button");
    EXPECT_EQ(hit(60, 10), "bar");

    bar->setMouseEnabled(false);
    EXPECT_EQ(hit(10, 10), "button");
    EXPECT_EQ(hit(60, 10), "");
    bar->setMouseEnabled(true);
    bar->setMouseChildren(false);
    EXPECT_EQ(hit(10, 10), "bar");
}

TEST_F(DisplayList, TransparentThingsTakeTouchesButHiddenAndMaskedOutOnesDoNot) {
    box(*stage, {0, 0, 200, 200}, "behind");
    const auto front = box(*stage, {0, 0, 100, 100}, "front");
    front->setAlpha(0);
    EXPECT_EQ(hit(5, 5), "front");

    const auto mask = stage->addChild(create<Sprite>(), "mask");
    // A circle of radius 75 around (75, 75), so (5, 5) falls outside it. Full transparency does
    // not stop it from masking, and as a mask it takes no touch at (120, 75) despite lying on top.
    mask->addChild(create<Shape>())->graphics().drawEllipse({0, 0, 150, 150}, {.alpha = 0});
    front->setMask(mask);
    EXPECT_EQ(hit(5, 5), "behind");
    EXPECT_EQ(hit(75, 75), "front");
    EXPECT_EQ(hit(120, 75), "behind");

    front->setTouchable(false);
    EXPECT_EQ(hit(75, 75), "behind");
    front->setTouchable(true);
    front->setVisible(false);
    EXPECT_EQ(hit(75, 75), "behind");
}

TEST_F(DisplayList, ATouchRaisesItsEventsInOrderAndClicksOnlyOnOneTarget) {
    box(*stage, {0, 0, 50, 50}, "a");
    box(*stage, {50, 0, 50, 50}, "b");
    std::string log;
    using P = PointerEvent;
    for (const auto type : {P::OVER, P::PRESS, P::MOVE, P::RELEASE, P::CLICK, P::OUT})
        stage->addEventListener(type, call([&](PointerEvent& event) {
                                    // Dropping the first seven characters of the type leaves Over,
                                    // Press and so on.
                                    log += std::string(event.type().substr(7)) +
                                           static_cast<Sprite*>(event.target())->name() + ' ';
                                }));

    const auto touch = [&](double endX) {
        log.clear();
        pointer.press({10, 10});
        pointer.move({endX, 10});
        pointer.release({endX, 10});
        pointer.lift();
        return log;
    };
    EXPECT_EQ(touch(20), "Overa Pressa Movea Releasea Clicka Outa ");
    // The release lands on b but the press was on a, so neither gets a click.
    EXPECT_EQ(touch(60), "Overa Pressa Outa Overb Moveb Releaseb Outb ");
}

TEST_F(DisplayList, ADragKeepsItsGripAndStaysInRange) {
    const auto zoomed = stage->addChild(create<Sprite>());
    zoomed->setScale(2);
    const auto pin = box(*zoomed, {0, 0, 20, 20});
    pointer.press({10, 10});
    // The grip is 5 units in, as the pointer's 10 is halved by the zoom. At 50 the pin goes to 25
    // - 5 = 20, at 470 to 230, clamped to 100. The negative height leaves y at 0.
    pin->startDrag(Rect{0, 30, 100, -5});
    pointer.move({50, 90});
    EXPECT_EQ(pin->position(), (Point{20, 0}));
    pointer.move({470, 90});
    pin->stopDrag();
    pointer.move({10, 10});
    EXPECT_EQ(pin->position(), (Point{100, 0}));
}

TEST_F(DisplayList, DescendantsHearThatTheyReachedTheStage) {
    const auto panel = create<Sprite>();
    int arrivals = 0;
    box(*panel, {})->addEventListener(DisplayObject::ADDED_TO_STAGE, call([&] { ++arrivals; }));
    stage->addChild(panel);
    box(*stage, {});
    // Adding a panel that is already on the stage is no new arrival, so the count stays at 1.
    stage->addChild(panel);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace corvane
