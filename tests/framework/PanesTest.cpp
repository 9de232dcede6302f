/*
 * Exercises the swipe panes with real pointer paths and a clock that the tests move themselves. A
 * press starts a possible drag, leaving the dead zone makes it one, and the release lets a plain
 * pane rest or spring back, a scrolling pane coast, and a paginated pane settle on a page. The
 * content moves by the position of the pane's container, while scrollbar and page indicator follow
 * it. How long the pointer rests before the release decides between a throw and a quiet end, so
 * tests must choose between flick and letGo.
 */
#include "framework/components/swipepane/PageIndicator.h"
#include "framework/components/swipepane/Scrollbar.h"
#include "framework/components/swipepane/SwipePanePaginated.h"
#include "framework/components/swipepane/SwipePaneScroll.h"
#include "platform/display/Bitmap.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

constexpr auto VERTICAL = SwipePane::Direction::Vertical;

struct Panes : FrameworkTest {
    // Fills the pane with equal clips and puts it on the stage. A pane that is already there can
    // be passed again to get more clips.
    template <class Pane>
    Ref<Pane> show(Ref<Pane> pane, int clips, double width, double height) {
        for (int count = 0; count < clips; ++count)
            pane->addClip(box(width, height));
        return stage->addChild(pane);
    }

    /// Rows of 100 behind a window of 300.
    template <class Pane = SwipePaneScroll>
    Ref<Pane> list(int rows) {
        return show(create<Pane>(480, 300, 0, 0, 0, VERTICAL), rows, 480, 100);
    }

    // Three clips of 110 fit side by side into the window of 362, so this makes one page for every
    // three.
    Ref<SwipePanePaginated> pages(int clips) {
        return show(create<SwipePanePaginated>(362, 127, 0, 0, 0), clips, 110, 120);
    }

    /// Presses, leaves the dead zone and then moves the content by that much along one axis.
    void drag(Point from, Point by) {
        // Gives 21 the sign of the movement, or 0 on an axis that is not used. A move of 20 is
        // still inside the dead zone, so 21 just leaves it.
        const auto slack = [](double distance) { return distance == 0 ? 0 : std::copysign(21, distance); };
        const Point grip = from + Point{slack(by.x), slack(by.y)};
        pointer.press(from);
        pointer.move(grip);
        pointer.move(grip + by);
    }

    // Releases with no time since the last move, so the speed of the drag is still there.
    void flick() { pointer.release(pointer.position()); }
    // Waiting a second first uses up the speed, and the release counts as slow.
    void letGo() {
        clock.advance(1000);
        flick();
    }
};

TEST_F(Panes, ASwipeNeedsSpeedAtTheRelease) {
    const auto tracker = stage->addChild(create<GestureStage>());
    tracker->addChild(box(480, 800));
    listen(*tracker, GestureEvent::SWIPE_LEFT, GestureEvent::SWIPE_RIGHT, GestureEvent::SWIPE_UP,
           GestureEvent::SWIPE_DOWN);
    const auto swipe = [&](Point by, double pause) {
        pointer.press({200, 200});
        pointer.move(Point{200, 200} + by);
        clock.advance(pause);
        flick();
        return takeHeard();
    };
    // The axes are judged separately, so a diagonal gives two swipes. 46 is enough and 45 is not.
    EXPECT_EQ(swipe({-46, 46}, 0), (Texts{"swipeLeft", "swipeDown"}));
    EXPECT_EQ(swipe({46, -46}, 0), (Texts{"swipeRight", "swipeUp"}));
    EXPECT_EQ(swipe({45, -45}, 0), Texts{});
    // The distance would do, but a pause of 30 ms makes the movement too slow.
    EXPECT_EQ(swipe({55, 0}, 30), Texts{});
    tracker->setDraggable(false);
    EXPECT_EQ(swipe({100, 0}, 0), Texts{});
}

TEST_F(Panes, ClipsFillAGridAndCloseUp) {
    const auto pane = show(create<SwipePane>(480, 100, 10, 10, 10, VERTICAL), 6, 100, 50);
    // Four clips of 100 with gaps of 10 take 430 of 480, and half of the remaining 50 puts the
    // first at 25. The fifth opens the second row at 10 + 50 + 10 = 70.
    EXPECT_EQ(pane->clips()[4]->position(), (Point{25, 70}));
    EXPECT_EQ(pane->extent().height, 140);

    // Removing a clip the pane does not hold changes nothing.
    pane->removeClip(box(1, 1));
    pane->removeClip(pane->clips()[1]);
    // After the second clip has gone the fifth moves up to the end of the first row, at 25 + 3 *
    // 110 = 355.
    EXPECT_EQ(pane->clips()[3]->position(), (Point{355, 10}));
    pane->addClip(box(100, 50));
    EXPECT_EQ(pane->clips()[5]->position(), (Point{135, 70}));
    pane->removeAllClips();
    EXPECT_EQ(pane->extent(), (Rect{0, 0, 480, 100}));

    const auto strip = show(create<SwipePane>(100, 110, 0, 0, 0), 5, 50, 50);
    // A horizontal pane fills columns from top to bottom. Two clips leave 10 of the height, so the
    // column starts at 5 and its second clip at 55; five clips need three columns of 50.
    EXPECT_EQ(strip->clips()[3]->position(), (Point{50, 55}));
    EXPECT_EQ(strip->extent().width, 150);
}

TEST_F(Panes, AnEmptiedPaneStartsAfreshWhateverItHeld) {
    const auto pane = list(0);
    // The first clip after emptying must set up the grid anew. Had the old width of 0, 100 or 400
    // remained, the wide clip would land elsewhere.
    for (const double width : {0, 100, 400}) {
        pane->addClip(box(width, 100));
        pane->removeAllClips();
        pane->addClip(box(480, 100));
        EXPECT_EQ(pane->clips()[0]->position(), Point{}) << width;
        pane->removeAllClips();
    }
}

TEST_F(Panes, TheWindowClipsAndCanBeMoved) {
    const auto pane = list(9);
    pane->setY(100);
    // The pane starts at 100 and its window of 300 ends at 400, so a point at 410 shows nothing.
    EXPECT_EQ(colorAt(5, 410), 0u);
    pane->overrideMaskDimensions(0, 85, 480, 330);
    // The override is given in the coordinates of the parent: 85 less the pane's own 100 is -15.
    // The window then reaches down to 415.
    EXPECT_EQ(pane->getMaskArea(), (Rect{0, -15, 480, 330}));
    EXPECT_EQ(colorAt(5, 410), 0xFF0000u);
    pane->setPaneSize(480, 200);
    // Setting the pane size drops the override.
    EXPECT_EQ(pane->getMaskArea(), (Rect{0, 0, 480, 200}));
}

TEST_F(Panes, ADragMovesTheContentAndDoesNotEndInATap) {
    const auto pane = list<SwipePane>(9);
    listen(*pane->clips()[2], PointerEvent::CLICK);
    listen(*pane, SwipePane::CONTENT_DRAG, SwipePane::CONTENT_RELEASE, SwipePane::DEADZONE_EXCEEDED);
    pointer.press({50, 250});
    // The 100 sideways do not matter to a vertical pane and 20 upwards stays in the dead zone, so
    // the clip still gets its click.
    pointer.move({150, 230});
    flick();
    EXPECT_EQ(takeHeard(), (Texts{"content_drag", "content_release", "pointerClick"}));

    drag({50, 280}, {0, -100});
    flick();
    clock.advance(1000);
    // The event comes for each of the two moves beyond the dead zone, and no click follows the
    // release.
    EXPECT_EQ(heard, (Texts{"content_drag", "deadzone_exceeded", "deadzone_exceeded", "content_release"}));
    // The content moves by exactly 100, without the 21 spent on leaving the dead zone, and a plain
    // pane does not coast after a flick.
    EXPECT_EQ(pane->container()->position(), (Point{0, -100}));
}

TEST_F(Panes, APlainPaneSpringsBackUnlessItIsCaught) {
    const auto pane = list<SwipePane>(4);
    // Four rows are 400 high, so -100 is the lowest resting place and this drag pulls the content
    // well past it.
    drag({50, 280}, {0, -250});
    flick();
    clock.advance(100);
    pointer.press({50, 50});
    const double caught = pane->container()->y();
    clock.advance(1000);
    EXPECT_LT(caught, -100);
    EXPECT_EQ(pane->container()->y(), caught);
    // The catch only interrupts the return; releasing starts it again.
    flick();
    clock.advance(900);
    EXPECT_EQ(pane->container()->y(), -100);
}

TEST_F(Panes, InertiaRunsItsExactCourse) {
    const struct {
        // Each run gives a start, a velocity and the expected end with its number of events, the
        // closing stop included. Twelve rows behind 300 allow positions from 0 to -900. The second
        // run starts beyond the top and comes back without any velocity, the third is stopped at
        // the bottom, and the last settles on a whole pixel at once.
        double from, velocity, to;
        std::size_t frames;
    } runs[] = {{-200, -30, -718, 67}, {50, 0, 0, 13}, {-890, -30, -900, 18}, {-20.9, -0.5, -21, 1}};
    const auto pane = list(12);
    listen(*pane, SwipePane::CONTENT_MOVING, SwipePaneScroll::CONTENT_MOVE_STOP);
    for (const auto& run : runs) {
        pane->container()->setY(run.from);
        pane->forceMove(run.velocity);
        clock.advance(5000);
        EXPECT_EQ(pane->container()->y(), run.to);
        EXPECT_EQ(heard.back(), "content_move_stop");
        EXPECT_EQ(takeHeard().size(), run.frames);
    }
}

TEST_F(Panes, AFlickThrowsTheContentAndAPressStopsIt) {
    const auto pane = list(30);
    listen(*pane, SwipePaneScroll::CONTENT_MOVE_STOP);
    drag({50, 280}, {0, -100});
    flick();
    clock.advance(200);
    pointer.press({50, 50});
    const double caught = pane->container()->y();
    clock.advance(1000);
    EXPECT_LT(caught, -300);
    EXPECT_EQ(pane->container()->y(), caught);
    // A press that catches the content sends no stop event.
    EXPECT_EQ(heard, Texts{});

    flick();
    // The reset must win over whatever the release has just set going.
    pane->resetPosition();
    clock.advance(1100);
    EXPECT_EQ(pane->container()->y(), 0);
}

TEST_F(Panes, APaneAtRestSchedulesAndPaintsNothing) {
    list(30)->setHasScrollbar(true);
    drag({50, 280}, {0, -100});
    flick();
    clock.advance(5000);
    // Painting once takes up what the drag has changed, so the later paint shows only what the tap
    // causes.
    display.paint();
    EXPECT_FALSE(clock.nextDue());
    pointer.tap({50, 50});
    clock.advance(5000);
    EXPECT_TRUE(display.paint().empty());
}

TEST_F(Panes, NothingInTheMiddleOfADragLeavesThePaneStuck) {
    const auto pane = list(9);
    // Each of these breaks a drag at a different point: the pane leaves the stage, dragging is
    // switched off or on again, the movement is stopped, or the pointer goes away.
    const std::function<void()> interruptions[] = {
        [&] { pane->removeFromParent(); }, [&] { pane->setDraggable(false); }, [&] { pane->setDraggable(true); },
        [&] { pane->forceStop(); },        [&] { pointer.leave(); },
    };
    for (const auto& interrupt : interruptions) {
        drag({50, 50}, {0, 100});
        interrupt();
        letGo();
        // Undoes the interruption so that every round starts from the same state.
        stage->addChild(pane)->setDraggable(true);
        // No button is held now, so this move must not drag the content.
        pointer.move({50, 200});
        clock.advance(3000);
        EXPECT_EQ(pane->container()->y(), 0);
        // The clip gets touches again, which shows that nothing left from the drag still covers it
        // or takes them.
        EXPECT_EQ(pointer.targetAt({50, 50}), pane->clips()[0]);
        EXPECT_FALSE(pane->dragging() || clock.nextDue());
    }
}

TEST_F(Panes, APaneMayBeDestroyedByItsOwnDrag) {
    // With a weak reference here the stage is the owner, and the listener below destroys the pane
    // while it is still handling the move.
    const Weak<SwipePaneScroll> pane = list(9);
    pane.lock()->addEventListener(SwipePane::DEADZONE_EXCEEDED, call([&] { stage->removeAllChildren(); }));
    drag({50, 50}, {0, 100});
    letGo();
    EXPECT_TRUE(pane.expired());
}

TEST_F(Panes, ARetainedPositionHoldsAsFarAsTheNewContentReaches) {
    const auto pane = list(9);
    pane->container()->setY(-500);
    // Content of 1200 can go down to -900, so -500 holds; content of 200 is shorter than the
    // window and goes back to 0.
    for (const auto& [height, position] : {std::pair(1200, -500), std::pair(200, 0)}) {
        pane->removeAllClipsAndRetainPosition();
        pane->addClip(box(480, height));
        clock.advance(2000);
        EXPECT_EQ(pane->container()->y(), position);
    }
    pane->removeAllClips();
    EXPECT_EQ(pane->container()->y(), 0);
}

TEST_F(Panes, TheThumbShowsWhileTheContentMoves) {
    const auto pane = list(9);
    pane->setHasScrollbar(true);
    pane->setScrollBarColor(0x0000FF);
    pane->updateDimensions();
    drag({50, 290}, {0, -300});
    clock.advance(200);
    const auto thumb = pane->scrollbar()->thumb();
    // The thumb takes the same share of the window as the window of the content: 300 * 300 / 900 =
    // 100. Content moved by 300 of 900 puts it at 100 of 300.
    EXPECT_EQ(thumb->bounds(), (Rect{468, 100, 8, 100}));
    // Blue at 60 percent over the red row: 0.6 * 255 is 0x99, and the remaining red is 0x66.
    EXPECT_EQ(colorAt(472, 150), 0x660099u);
    // The bounds reach down to 200, yet the row shows at 196, so the visible bar is a little
    // shorter than its bounds.
    EXPECT_EQ(colorAt(472, 196), 0xFF0000u);
    letGo();
    clock.advance(500);
    EXPECT_FALSE(thumb->visible());
}

TEST_F(Panes, TheThumbHasALeastLengthAndNeedsSomethingToScroll) {
    // A thousand rows would give a thumb of 0.9, which is raised to 50. Three rows just fill the
    // window and get no thumb.
    for (const auto& [rows, length] : {std::pair(1000, 50), std::pair(3, 0)}) {
        const auto pane = list<SwipePane>(rows);
        pane->setHasScrollbar(true);
        pointer.press({50, 50});
        const auto thumb = pane->scrollbar()->thumb();
        EXPECT_EQ(thumb ? thumb->height() : 0, length);
        flick();
    }
}

TEST_F(Panes, PagesAreFilledOneAfterAnother) {
    // An empty pane still has one page, and a fourth or seventh clip opens a new one.
    for (const auto& [clips, count] : {std::pair(0, 1), {3, 1}, {4, 2}, {7, 3}})
        EXPECT_EQ(pages(clips)->pages(), count);
    const auto pane = pages(4);
    // Steps of 117 make three clips 344 wide, which leaves 9 on either side. The fourth starts the
    // next page at 362 + 9 = 371.
    const double xs[] = {9, 126, 243, 371};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(pane->clips()[index]->position(), (Point{xs[index], 3.5}));

    const auto column = show(create<SwipePanePaginated>(100, 100, 0, 0, 0, VERTICAL), 7, 50, 50);
    // Four clips fill a page, so the seventh is the third of page two, at 100 + 50. The extent
    // counts that page whole although it is not full.
    EXPECT_EQ(column->clips()[6]->position(), (Point{0, 150}));
    EXPECT_EQ(column->extent(), (Rect{0, 0, 100, 200}));
}

TEST_F(Panes, APaneThatLosesItsPageGoesBack) {
    const auto pane = show(create<SwipePanePaginated>(100, 100), 2, 120, 120);
    pane->setPage(1);
    EXPECT_EQ(pane->page(), 0);
    // A page beyond the end is brought down to the last one, and the content stands there without
    // any wait.
    pane->setPage(5, false, true);
    EXPECT_EQ(pane->container()->x(), -100);

    pane->removeAllClips();
    clock.advance(900);
    EXPECT_EQ(std::tuple(pane->page(), pane->pages(), pane->container()->x()), std::tuple(0, 1, 0));
}

TEST_F(Panes, ADragEndsOnTheNearestPageAndAFlickTurnsOne) {
    const struct {
        double distance;
        bool fast;
        // Half of 362 is 181, and exactly half still goes back. A flick turns the page from less
        // than half, but at 217 it adds nothing to the turn already due, and before the first page
        // it has nowhere to go.
        int page;
    } drags[] = {{-145, false, 0}, {-181, false, 0}, {-145, true, 1}, {-217, true, 1}, {-217, false, 1}, {50, true, 0}};
    const auto pane = pages(9);
    for (const auto& [distance, fast, page] : drags) {
        pane->setPage(0, false, true);
        drag({300, 50}, {distance, 0});
        fast ? flick() : letGo();
        clock.advance(900);
        EXPECT_EQ(pane->container()->x(), -362 * page) << distance;
    }
}

TEST_F(Panes, TheIndicatorFollowsItsPaneAndReportsTaps) {
    const auto pane = pages(0);
    const auto indicator = stage->addChild(create<PageIndicator>(200, 300, PageIndicator::Orientation::Horizontal));
    // The indicator only reports the page; turning it is left to this handler.
    indicator->setPageClickHandler(call([&](int page) { pane->setPage(page, true, true); }));
    pane->setPageIndicator(indicator);
    show(pane, 3, 110, 120);
    // Three clips make a single page, for which no indicator is shown.
    EXPECT_FALSE(indicator->visible());

    show(pane, 1, 110, 120);
    // Two pages take 40 each around the centre at 200, so the dots lie at 180 and 220.
    EXPECT_EQ(indicator->bounds(), (Rect{160, 280, 80, 40}));
    pointer.tap({220, 300});
    clock.advance(600);
    EXPECT_EQ(pane->page(), 1);
    EXPECT_GT(colorAt(220, 300), 0xADADADu);
    EXPECT_LT(colorAt(180, 300), 0x282828u);
    pane->prevPage();
    clock.advance(600);
    EXPECT_GT(colorAt(180, 300), 0xADADADu);
}

} // namespace
} // namespace corvane
