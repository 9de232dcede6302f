/*
 * Drives the block map with simulated pointer, clock and pictures, and checks the buildings,
 * badges, plan footprint and expansion tiles on it. The fixture builds a map of five by five
 * cells, and building records go in through updateBuildings, whose list replaces what stood there
 * before. The map reports taps as events, which the fixture gathers in one string; opening the
 * detail window is left to the test. Time moves only through clock.advance, so countdowns and
 * fades can be checked at exact moments. Both the platform clock and the block system's clock must
 * be set before a building is shown.
 */
#include "game/block/map/BlockMap.h"

#include "framework/common/utils/ImageLoader.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/map/BlockCollectToolTip.h"
#include "game/block/map/BlockConstructionToolTip.h"
#include "game/block/map/BuildingDisplay.h"
#include "game/block/map/BuildingLayer.h"
#include "game/block/map/ExpandTile.h"
#include "game/block/map/TileLayer.h"
#include "game/block/windows/BlockDetailWindow.h"
#include "game/block/windows/DetailBuilding.h"
#include "game/block/windows/DetailPlan.h"
#include "platform/display/TextField.h"
#include "support/PlatformTest.h"

namespace corvane {
namespace {

// In seconds, like the times in the building records; the platform clock takes milliseconds.
constexpr double NOW = 5000;
const std::string PICTURE = "https://game.test/images/block/buildings/mobile/bar.png";

// By default a finished one-cell building with an empty store of 40: its completion time of 1 lies
// long before NOW. The changes are applied last, so they win over the defaults.
Value building(int id, Cell cell, Value::Members changes = {}) {
    Value record = Value::record({{"id", id},
                                  {"x", cell.x},
                                  {"y", cell.y},
                                  {"width", 1},
                                  {"height", 1},
                                  {"complete", 1},
                                  {"image", "bar.png"},
                                  {"resource", 1},
                                  {"resource_capacity", 40},
                                  {"current_capacity", 0}});
    for (const auto& [key, value] : changes)
        record.set(key, value);
    return record;
}

// Holds the map with its detail window and the record of the events heard from it.
class BlockMapTest : public PlatformTest {
protected:
    BlockMapTest() {
        clock.setDate(NOW * 1000);
        // The block system's clock is shared by all tests in the process, so it is reset before it
        // gets this test's time, the same 5000 seconds as NOW.
        CorvaneBlockSystem::resetClock();
        CorvaneBlockSystem::stepClock("5000");
        // The size limit is set before the map is built, as it decides whether tiles for expanding
        // are offered.
        map->maxMapSize = 8;
        map->buildEmptyMap(5, 5);
        map->setSuspend(false);
        for (const auto type : {BuildingEvent::EVENT_TOOLTIP_OPEN, BuildingEvent::EVENT_TOOLTIP_CLOSE,
                                BuildingEvent::EVENT_COLLECT_CLICKED, BuildingEvent::EVENT_BUILDING_COMPLETE,
                                BuildingEvent::EVENT_EXPAND_CLICKED})
            map->addEventListener(type, call([this](const BuildingEvent& event) {
                                      // The direction is added straight after the type, so an
                                      // expansion reads "eventExpandClickedRow " and other events
                                      // end in just a space.
                                      heard += std::string(event.type()) + std::string(event.expandDirection) + " ";
                                  }));
    }

    Ref<BuildingDisplay> show(const Value& record) {
        // The list is the complete state of the block: other buildings are removed, while one with
        // the same id keeps its display and is updated in place.
        map->updateBuildings(Value::list({record}));
        return map->buildings().buildingById(record["id"].toInt32());
    }

    Point centreOf(Cell cell) const { return map->localToGlobal(BlockGeometry::getPointByCoord(cell) + Point{0, 37}); }
    // Reading also empties the record, so the next check sees only later events.
    std::string takeHeard() { return std::exchange(heard, {}); }

    // The first move goes at most 4 to the right, the distance at which a press turns into a drag.
    // Those 4 are used up by starting it, so dragging 50 to the right pans the map by 46.
    void drag(Point from, Point by) {
        pointer.press(from);
        pointer.move(from + Point{by.x > 4 ? 4 : by.x, 0});
        pointer.move(from + by);
        pointer.release(from + by);
        pointer.lift();
    }

    // Members are built in the order declared: the window needs the loader, and the map needs
    // both.
    Ref<ImageLoader> loader = create<ImageLoader>();
    Ref<BlockDetailWindow> window = create<BlockDetailWindow>(loader, Rect{20, 650, 440, 150});
    Ref<BlockMap> map = stage->addChild(create<BlockMap>(Rect{0, 136, 480, 665}, loader, window));
    std::string heard;
};

TEST_F(BlockMapTest, ABuildingStandsOnItsCellsWhetherFlippedOrNot) {
    for (const int flipped : {0, 1}) {
        // The id is the flipped value, so the second round puts a new building in place of the
        // first. Flipping changes neither the picture's box nor the cells: the width of 2 still
        // covers (3, 1) and (4, 1), and (3, 2) stays free.
        const auto display = show(building(flipped, {3, 1}, {{"width", 2}, {"flipped", flipped}}));
        // The picture of 300 by 200 is scaled to half, 150 by 100, keeping its proportions.
        pictures->deliver(PICTURE, ScriptedPictures::plainPicture(300, 200));
        EXPECT_EQ(display->position(), (Point{175, 162.5}));
        EXPECT_EQ(display->matrix().map(display->child("image")->bounds()), (Rect{125, 137.5, 150, 100}));
        EXPECT_EQ(map->tiles().occupantOf({4, 1}), display);
        EXPECT_TRUE(map->tiles().isFree({3, 2}));
    }
    map->updateBuildings(Value::list());
    EXPECT_TRUE(map->tiles().isFree({4, 1}));
}

TEST_F(BlockMapTest, BuildingsAreDrawnFromTheBackAndFromTheLeft) {
    // The ids give the expected drawing order. Cells with a smaller x + y lie further back: (0, 1)
    // comes first, and the other three, all with a sum of 2, follow from the left by rising x.
    map->updateBuildings(
        Value::list({building(4, {2, 0}), building(1, {0, 1}), building(3, {1, 1}), building(2, {0, 2})}));
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(map->buildings().childIndex(map->buildings().buildingById(id)), id - 1);
}

TEST_F(BlockMapTest, ASiteCountsDownAndGivesWayToThePicture) {
    const auto display = show(building(1, {1, 1}, {{"complete", NOW + 30}, {"height", 2}}));
    const auto label = display->constructionTooltip()->child<TextField>("txtTimeLeft");
    EXPECT_EQ(display->constructionTooltip()->position(), display->position() + (Point{-25, -10}));
    EXPECT_DOUBLE_EQ(display->child("image")->width(), 150);
    for (const auto& [seconds, text] :
         {std::pair{0, "30 seconds"}, {29, "1 second"}, {1, "Finishing..."}, {4, "Finishing..."}}) {
        // The steps add up: 0, 29, 30 and 34 seconds. Completion is due at 30, yet the event is
        // held back until 5 seconds later, and "Finishing..." fills the gap.
        clock.advance(seconds * 1000);
        EXPECT_EQ(label->text(), text);
    }
    EXPECT_EQ(heard, "");
    clock.advance(1000);
    EXPECT_EQ(takeHeard(), "eventBuildingComplete ");
    // The event must be sent once, not again on each later tick.
    clock.advance(60'000);
    EXPECT_EQ(heard, "");

    show(building(1, {1, 1}, {{"height", 2}}));
    // Both image names lead to the same address, so a single picture is requested although the
    // record's own name is kept as given.
    show(building(1, {1, 1}, {{"height", 2}, {"image", "mobile/bar.png"}}));
    EXPECT_FALSE(display->constructionTooltip());
    EXPECT_EQ(pictures->requested, std::vector{PICTURE});
    EXPECT_EQ(display->buildingData().image, "mobile/bar.png");
}

TEST_F(BlockMapTest, ATickRepaintsOnlyItsBadge) {
    const auto badge = show(building(1, {1, 1}, {{"complete", NOW + 30}}))->constructionTooltip();
    // Painting first clears what is still due, so the areas found next come from the one tick
    // alone.
    display.paint();
    clock.advance(1000);
    const auto areas = display.paint();
    ASSERT_EQ(areas.size(), 1U);
    // An area equal to its own intersection with the badge's box lies wholly inside it; the 5
    // added allow for a slightly wider edge.
    EXPECT_EQ(areas[0].intersected(map->matrix().map(badge->bounds()).grown(5)), areas[0]);
}

TEST_F(BlockMapTest, TheCollectBadgeFollowsItsBuildingAndIgnoresADrag) {
    const auto badge = show(building(1, {1, 1}, {{"current_capacity", 12}}))->collectTooltip();
    const auto label = badge->child<TextField>("txtQuantity");
    EXPECT_EQ(label->text(), "x12");
    EXPECT_EQ(label->textColor(), 0xFFFFFFU);
    // 1,200 is beyond the capacity of 40, which turns the amount red. The badge is the same object
    // as before, updated in place.
    show(building(1, {1, 1}, {{"current_capacity", 1200}}));
    EXPECT_EQ(label->text(), "x1,200");
    EXPECT_EQ(label->textColor(), 0xD33438U);

    const auto centre = [&] { return map->localToGlobal(badge->bounds().center()); };
    drag(centre(), {30, 0});
    EXPECT_TRUE(badge->active());
    // The first tap sends the event and switches the badge off, so the second sends nothing and
    // one collection is not asked for twice.
    pointer.tap(centre());
    pointer.tap(centre());
    EXPECT_EQ(heard, "eventCollectClicked ");
    EXPECT_FALSE(badge->active());

    map->setZoomStage(9);
    EXPECT_EQ(map->scaleX(), 3);
    // The badge is scaled by the inverse of the map's scale, 1/3 against 3, so it keeps its size
    // on the screen and stays centred 10 above its building.
    EXPECT_DOUBLE_EQ(badge->scaleX(), 1.0 / 3);
    EXPECT_NEAR(badge->bounds().center().x, 0, 0.1);
    EXPECT_NEAR(badge->bounds().bottom(), 75 - 10, 0.1);
}

TEST_F(BlockMapTest, ATapTogglesTheDetailAndADragPans) {
    const auto display = show(building(1, {1, 1}));
    // A move of 3 is still a tap, whereas the move of 4 below is already a drag and sends no
    // event.
    drag(centreOf({1, 1}), {3, 0});
    EXPECT_EQ(takeHeard(), "eventTooltipOpen ");
    // The map chooses between open and close by what the window shows, so the test has to show the
    // building itself.
    window->showBuilding(display);
    pointer.tap(centreOf({1, 1}));
    EXPECT_EQ(takeHeard(), "eventTooltipClose ");

    drag(centreOf({1, 1}), {4, 0});
    drag(centreOf({1, 1}), {100, 400});
    // The map starts at x 240 and moves by 100 less the 4 that started the drag, which gives 336.
    EXPECT_EQ(map->position(), (Point{336, 637}));
    map->setIsVisiting(true);
    pointer.tap(centreOf({1, 1}));
    EXPECT_EQ(heard, "");

    // Removing the building must also close the detail that shows it.
    map->updateBuildings(Value::list());
    EXPECT_FALSE(window->active());
}

TEST_F(BlockMapTest, TheFootprintShowsWhatIsFreeAndIsSentAllTheSame) {
    show(building(1, {1, 2}));
    const PlanData plan(Value::record({{"id", 7}, {"width", 2}, {"height", 1}}));
    window->showPlan(plan);
    map->setBuildingToConstruct(plan);
    const auto colours = [&] {
        std::string found;
        for (const auto& cell : map->child("hoverIndicator")->children())
            found += cell->tint()->color == 0x44FF44 ? "green " : "red ";
        return found;
    };
    // The plan covers (4, 2) and (5, 2); columns run from 0 to 4, so the second cell is off the
    // map and red.
    pointer.tap(centreOf({4, 2}));
    EXPECT_EQ(colours(), "green red ");
    pointer.tap(centreOf({1, 1}));
    EXPECT_EQ(colours(), "green green ");
    // Turned, the plan covers (1, 1) and (1, 2) instead of (1, 1) and (2, 1), and the building
    // stands on (1, 2).
    window->planDetail()->setFlipped(true);
    EXPECT_EQ(colours(), "green red ");

    // While a plan is being placed, a drag does not pan the map, so x stays at 240.
    drag(centreOf({1, 2}), {50, 0});
    EXPECT_EQ(map->x(), 240);
    std::vector<double> sent;
    map->addEventListener(PlanEvent::EVENT_BUILD, call([&](const PlanEvent& event) {
                              sent = {event.building.id, 1.0 * event.x, 1.0 * event.y, 1.0 * event.flipped};
                          }));
    // The window only says that building should begin; the map adds the plan, its cell and its
    // turn. It sends them even though one cell is red.
    window->planDetail()->dispatchEvent(DetailPlan::EVENT_BEGIN_BUILD);
    EXPECT_EQ(sent, (std::vector<double>{7, 1, 1, 1}));

    // Without a plan a drag pans again, from 240 by 46.
    map->setBuildingToConstruct(std::nullopt);
    drag(centreOf({1, 2}), {50, 0});
    EXPECT_EQ(map->x(), 286);
}

TEST_F(BlockMapTest, OnlyAShorterSideBelowTheLimitCanGrow) {
    // The numbers are columns, rows, then the expected tiles for a new row and for a new column.
    // With 4 columns and 6 rows only a column may be added, and it takes 6 tiles; at 8 by 8 the
    // limit leaves none.
    for (const auto& [columns, rows, rowTiles, columnTiles] :
         {std::array{5, 5, 5, 5}, {8, 8, 0, 0}, {4, 6, 0, 6}, {6, 4, 6, 0}}) {
        map->updateMapTileDimensions(columns, rows);
        const auto tiles = map->child("expandTilesClip")->children();
        const auto count = [&](const char* name) { return std::ranges::count(tiles, name, &DisplayObject::name); };
        EXPECT_EQ(count("Row"), rowTiles);
        EXPECT_EQ(count("Column"), columnTiles);
    }
    // The last size was 6 by 4, so (5, 4) lies just below the map, on the tiles for a new row.
    pointer.tap(centreOf({5, 4}));
    EXPECT_EQ(takeHeard(), "eventExpandClickedRow ");
    map->setIsVisiting(true);
    pointer.tap(centreOf({5, 4}));
    EXPECT_EQ(heard, "");
}

TEST_F(BlockMapTest, TheDetailTellsWhenTheNextUnitComes) {
    // The wait is rounded to whole minutes: 29 seconds are under a minute, 30 make 1, and 125 make
    // 2. A full store and a building site come with their own texts, and a completion time equal
    // to NOW counts as finished.
    const std::pair<Value::Members, const char*> cases[] = {
        {{}, "Under a minute"},
        {{{"next_resource", NOW + 29}}, "Under a minute"},
        {{{"next_resource", NOW + 30}}, "1 minute"},
        {{{"next_resource", NOW + 125}}, "2 minutes"},
        {{{"current_capacity", 40}}, "At max capacity"},
        {{{"resource_capacity", 0}}, ""},
        {{{"complete", NOW + 1}}, "Under construction"},
        {{{"complete", NOW}}, "Under a minute"},
    };
    // The window is given the display once; each later update of the same building must reach the
    // open detail by itself.
    window->showBuilding(show(building(1, {0, 0})));
    for (const auto& [changes, text] : cases) {
        show(building(1, {0, 0}, changes));
        EXPECT_EQ(window->buildingDetail()->child<TextField>("txtNext")->text(), text);
    }
}

TEST_F(BlockMapTest, APopupWaitsForItsPictureAndThenGoesByItself) {
    const Point start = show(building(1, {1, 1}))->collectTooltip()->bounds().topLeft();
    const auto badges = map->child("tooltipsClip");
    map->buildings().showItemGathered(1,
                                      Value::record({{"quantity", 5}, {"image_full", "https://game.test/loot.png"}}));
    // There is no building 2, so no popup is made.
    map->buildings().showItemGathered(2, Value::record());
    ASSERT_EQ(badges->numChildren(), 1);
    const auto popup = badges->children()[0];
    clock.advance(9000);
    // The popup stays invisible for as long as its picture is missing, and its own time starts
    // only on delivery.
    EXPECT_EQ(popup->alpha(), 0);
    pictures->deliver("https://game.test/loot.png");
    // After 3 seconds it has risen by 60 and is half faded; by 4.02 seconds it has removed itself.
    clock.advance(3000);
    EXPECT_EQ(popup->position(), start - (Point{0, 60}));
    EXPECT_NEAR(popup->alpha(), 0.5, 0.02);
    clock.advance(1020);
    EXPECT_EQ(badges->numChildren(), 0);
}

} // namespace

} // namespace corvane
