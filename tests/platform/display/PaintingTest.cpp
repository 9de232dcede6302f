/*
 * Checks painted pixels: which regions get repainted, how tint, opacity and masks combine, and how
 * much memory cached rasters take. Exact expectations serve the small scenes. The two random
 * scenes instead compare two ways of painting the same stage, which must agree in each compared
 * pixel, so a shortcut in the painter cannot change the picture unnoticed.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/render/RasterCache.h"
#include "platform/display/render/Renderer.h"
#include "support/StageTest.h"

#include <random>

namespace corvane {
namespace {

struct Painting : StageTest {
    Ref<Sprite> box(Sprite& parent, const Rect& area, Color color) {
        auto sprite = parent.addChild(create<Sprite>());
        sprite->graphics().drawRect(area, {color});
        return sprite;
    }

    // Copies the pixels out, so that a later paint cannot alter a sample already taken.
    std::vector<Color> sample() {
        const Image& frame = display.frame();
        std::vector<Color> pixels;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                pixels.push_back(frame.pixel(x, y));
        return pixels;
    }
};

TEST_F(Painting, OnlyWhatChangedInsideItsMaskIsPainted) {
    const auto pane = stage->addChild(create<Sprite>());
    const auto content = box(*pane, {0, 0, 480, 5000}, 0xFF0000);
    const auto offscreen = box(*content, {0, 4000, 10, 10}, 0x00FF00);
    // The mask lets rows 100 to 299 through. It works by its shape, although its fill is fully
    // transparent.
    pane->setMask(pane->addChild(Shape::rectangle({0, 100, 480, 200}, {.alpha = 0})));
    EXPECT_EQ(colorAt(5, 99), 0u);
    EXPECT_EQ(colorAt(5, 100), 0xFF0000u);

    // Neither change can be seen: y already is 0, and the small box lies at 4000, far below the
    // mask. No region may be reported as painted.
    content->setY(0);
    offscreen->setX(30);
    EXPECT_TRUE(display.paint().empty());

    content->setY(-10);
    const auto painted = display.paint();
    ASSERT_EQ(painted.size(), 1u);
    // The content is 5000 high, but the damage must be clipped to the mask's 200 rows, with a
    // little room for rounding.
    EXPECT_LT(painted[0].height, 210);
}

TEST_F(Painting, TintsOpacityAndShapedMasks) {
    const auto group = box(*stage, {0, 0, 100, 100}, 0x0000FF);
    box(*group, {0, 0, 100, 100}, 0x00FF00);
    group->setAlpha(0.5);
    // Half of 255 may round to 0x7F or 0x80, and one step of green is 0x100 in the combined
    // number.
    EXPECT_NEAR(colorAt(50, 50), 0x007F00, 0x100);

    group->setAlpha(1);
    group->setTint(Tint{0xFF0000});
    EXPECT_EQ(colorAt(50, 50), 0xFF0000u);
    // The tint recolours what the group has drawn and must not spill past its edge at 100.
    EXPECT_EQ(colorAt(101, 50), 0u);
    group->setTint(Tint{0x000000, 0.5});
    EXPECT_NEAR(colorAt(50, 50), 0x007F00, 0x100);

    const auto mask = stage->addChild(create<Shape>());
    mask->graphics().drawEllipse({0, 0, 100, 100}, {.alpha = 0});
    group->setMask(mask);
    // (3, 3) is about 66 from the centre of a circle with radius 50, so it is masked out.
    EXPECT_EQ(colorAt(3, 3), 0u);
    EXPECT_NE(colorAt(50, 50), 0u);
}

TEST_F(Painting, TheStageFitsAnyWindowAndCapturesAtItsDensity) {
    display.resize(2000, 1600, 1);
    // The 480 by 800 stage is scaled by 1600 / 800 = 2 and centred: (2000 - 960) / 2 = 520. The
    // ten units of the box that lie on the stage fill columns 520 to 539, and the part left of the
    // stage is cut off.
    box(*stage, {-500, 0, 510, 10}, 0xFFFFFF);
    EXPECT_EQ(colorAt(519, 0), 0u);
    EXPECT_EQ(colorAt(520, 19), 0xFFFFFFu);
    EXPECT_EQ(colorAt(540, 0), 0u);

    const auto captured = BitmapData::capture(*Shape::rectangle({5, 5, 10, 20}, {}), {0, 0, 30, 30});
    // At this scale 30 units are captured as 60 pixels, while the visible bounds are still given
    // in units.
    EXPECT_EQ(captured.image()->width(), 60);
    EXPECT_EQ(captured.visibleBounds(), (Rect{5, 5, 10, 20}));
}

TEST_F(Painting, AHugeCachedObjectStaysWithinTheBudgetAndFreesItsRasters) {
    // One raster of the whole object would take 20000 * 20000 * 4 bytes, or 1.6 GB. The limit
    // below is six screens, about 9.2 MB, while the object is dragged along its diagonal.
    auto map = box(*stage, {0, 0, 20'000, 20'000}, 0x123456);
    map->setCacheAsBitmap(true);
    for (int step = 0; step < 30; ++step) {
        map->setPosition(-600.0 * step, -600.0 * step);
        EXPECT_EQ(colorAt(256, 256), 0x123456u);
    }
    EXPECT_GT(RasterCache::shared().bytes(), 0u);
    EXPECT_LE(RasterCache::shared().bytes(), 6u * 480 * 800 * 4);
    // Emptying the local reference in the same statement lets the object die at its end, before
    // the cache is measured.
    std::exchange(map, nullptr)->removeFromParent();
    EXPECT_EQ(RasterCache::shared().bytes(), 0u);
}

TEST_F(Painting, HoldingBackWhatIsOpaqueChangesNoPixel) {
    // A fixed seed gives the same cards on each run, so a failure can be repeated.
    std::mt19937 random(2);
    const auto pick = [&](int count) { return static_cast<double>(random() % count); };
    stage->setColor(0x203040);
    for (int i = 0; i < 40; ++i) {
        const auto card = stage->addChild(create<Shape>());
        // Every fifth card is half transparent, corners alternate between 0, 9 and 18, and every
        // second card is cached, which mixes cards that hide what is behind them with cards that
        // do not.
        const Fill fill{static_cast<Color>(pick(0x1000000)), i % 5 == 0 ? 0.5 : 1};
        card->graphics().drawRoundRect({pick(400) - 50, pick(700), 80 + pick(90), 80 + pick(90)}, i % 3 * 9, fill);
        card->setCacheAsBitmap(i % 2 == 0);
    }
    // The reference picture goes through a Renderer directly, over the whole window. Its
    // background must be the colour given to the stage above, or all uncovered pixels would
    // differ.
    const auto plain = paintLayer({}, stage->windowRect(), [&](Canvas& canvas, const PaintState& state) {
        canvas.drawFigure({.box = state.clip, .fill = {0x203040}}, state);
        Renderer(canvas).paint(*stage, state);
    });
    const Image& frame = display.frame();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            ASSERT_EQ(frame.pixel(x, y), plain->pixel(x, y)) << x << ", " << y;
}

TEST_F(Painting, RepaintingTheDamageGivesTheSameFrameAsPaintingEverything) {
    std::mt19937 random(1);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    std::vector<Ref<Sprite>> sprites{stage->addChild(create<Sprite>())};
    for (int i = 0; i < 12; ++i) {
        // The parent is picked among the sprites made so far, which grows a random tree under the
        // empty first sprite.
        sprites.push_back(box(*sprites[pick(i + 1)], {0, 0, 10.0 + pick(40), 10.0 + pick(40)}, random() & 0xFFFFFF));
        sprites.back()->setCacheAsBitmap(i % 3 == 0);
    }
    const auto label = sprites[3]->addChild(create<TextField>());
    label->setAutoSize(TextField::AutoSize::Center);
    const auto mask = sprites[2]->addChild(Shape::rectangle({0, 0, 40, 40}, {}));
    sprites[2]->setMask(mask);

    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 4; ++change) {
            // Index 0 is left out here, so the root is never hidden, moved or removed; it can
            // still be picked as a new parent.
            const auto sprite = sprites[1 + pick(12)];
            const auto other = sprites[pick(13)];
            switch (pick(7)) {
            case 0: sprite->setVisible(pick(4) > 0); break;
            case 1: sprite->setAlpha(pick(3) / 2.0); break;
            case 2: sprite->setScaleX(pick(2) ? -1.3 : 0.8); break;
            case 3: label->setText(std::string(pick(9), 'W')); break;
            case 4: mask->setY(pick(30)); break;
            // A sprite cannot move into its own descendant, so it is taken off instead. The vector
            // still owns it, and a later change can put it back.
            case 5: sprite->contains(other.get()) ? sprite->removeFromParent() : other->addChildAt(sprite, 0); break;
            default: sprite->setPosition(pick(900) / 10.0, pick(900) / 10.0);
            }
        }
        // This sample must be taken before the resize, which keeps the same size and serves to
        // have the whole frame painted afresh.
        const auto patched = sample();
        display.resize(480, 800, 1);
        ASSERT_TRUE(patched == sample()) << "round " << round;
    }
}

} // namespace
} // namespace corvane
