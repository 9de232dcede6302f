/*
 * Pins the arithmetic of the block map and the reading of server records with worked values. The
 * geometry tests are plain function calls with no shared state. The BlockRecords tests run on a
 * settable device clock and the static server clock, which the fixture resets, so a test steps the
 * server clock before it asks for a time left or a cost. The last test marks the border between
 * the largest block accepted and the first ones refused.
 */
#include "game/block/data/BlockData.h"
#include "game/block/data/BlockLimits.h"
#include "game/block/data/BuildingData.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/data/PlanData.h"
#include "game/block/map/BlockGeometry.h"
#include "game/block/map/Roads.h"
#include "support/PlatformTest.h"

#include <cmath>

namespace corvane {
namespace {

constexpr Rect MAP_AREA{0, 136, 480, 665};

TEST(BlockGeometry, CellsAndTheirTopCornersMapToEachOther) {
    EXPECT_EQ(BlockGeometry::getPointByCoord({2, 1}), (Point{75, 112.5}));
    EXPECT_EQ(BlockGeometry::getPointByCoord({0, 1}), (Point{-75, 37.5}));
    // The range takes in cells -3 to 99 on both axes, so negative coordinates must survive the way
    // back too.
    for (const Cell cell : Footprint{{-3, -3}, 103, 103}.cells()) {
        const Point corner = BlockGeometry::getPointByCoord(cell);
        ASSERT_EQ(BlockGeometry::getCoordByPoint(corner), cell);
        // A cell's top corner also touches its neighbours, so it must resolve to this cell, as
        // must the point 37.5 lower, well inside it.
        ASSERT_EQ(BlockGeometry::getCoordByPoint(corner + Point{0, 37.5}), cell);
    }
}

TEST(BlockGeometry, TheMapCentresZoomsAndDragsByItsArea) {
    EXPECT_EQ(BlockGeometry::centredOrigin(MAP_AREA, 5), (Point{240, 343.5}));
    // Zooming holds the middle of the area's size, (240, 332.5), without the area's offset of 136:
    // the origin lies 11 below it, and 332.5 + 11 * 1.5 = 349.
    EXPECT_EQ(BlockGeometry::zoomedOrigin(MAP_AREA, {240, 343.5}, 1.5), (Point{240, 349}));
    EXPECT_EQ(BlockGeometry::dragRange(MAP_AREA, 5, 1), Rect::between({-25, 197}, {505, 637}));
    // A small block zoomed out gives a negative width, which is not clamped to zero.
    EXPECT_EQ(BlockGeometry::dragRange(MAP_AREA, 2, 0.5).width, -70);
}

// Keeps the order of roadsAround, so comparing whole vectors checks the order of the pieces as
// well as their positions.
std::vector<Point> placesOf(std::string_view symbol, int width, int height) {
    std::vector<Point> places;
    for (const RoadPiece& piece : roadsAround(width, height))
        if (piece.symbol == symbol)
            places.push_back(piece.position);
    return places;
}

TEST(BlockGeometry, StreetsRunAroundThePlot) {
    using Points = std::vector<Point>;
    EXPECT_EQ(placesOf("StreetIntersection", 1, 1), (Points{{0, 50}}));
    EXPECT_EQ(placesOf("StreetWE", 1, 1), (Points{{-25, 37.5}, {-50, 25}}));
    EXPECT_EQ(placesOf("StreetNS", 1, 1), (Points{{25, 37.5}, {50, 25}}));

    EXPECT_EQ(placesOf("StreetIntersection", 2, 1), (Points{{50, 75}, {-75, 12.5}}));
    EXPECT_EQ(placesOf("StreetWE", 2, 1).size(), 4U);
    EXPECT_EQ(placesOf("StreetNS", 2, 1), (Points{{75, 62.5}, {100, 50}, {-50, 0}, {-25, -12.5}}));

    EXPECT_EQ(placesOf("StreetIntersection", 2, 2), (Points{{0, 100}, {0, -25}, {125, 37.5}, {-125, 37.5}}));
    EXPECT_EQ(placesOf("StreetWE", 2, 2).size(), 8U);
    EXPECT_EQ(placesOf("StreetWE", 2, 2).back(), (Point{25, -12.5}));
    EXPECT_EQ(placesOf("StreetNS", 2, 2).size(), 8U);
}

class BlockRecords : public PlatformTest {
protected:
    BlockRecords() {
        // The clock's figures are static and would otherwise carry over from the test before.
        CorvaneBlockSystem::resetClock();
        // The device date is in milliseconds, so it stands at 1300 seconds, against server times
        // given in seconds.
        clock.setDate(1'300'000);
    }

    static BuildingData completingAt(double time) {
        const Value formula = Value::record({{"a", 1}, {"b", 10}, {"c", 60}});
        return BuildingData(Value::record({{"complete", time}, {"rush_formula", formula}}));
    }
};

TEST_F(BlockRecords, TheClockTakesNoReplyOlderThanTheLast) {
    EXPECT_TRUE(CorvaneBlockSystem::stepClock(""));
    EXPECT_EQ(CorvaneBlockSystem::TIME_REMOTE, 0);
    EXPECT_EQ(CorvaneBlockSystem::TIME_LOCAL_DIFF, 1300);
    // An equal time is taken again, only a smaller one is refused. The empty text passed above
    // while the remote time was 0, but fails once it is 1000.
    for (const auto& [time, taken] :
         {std::pair{"999", true}, {"1000", true}, {"1000", true}, {"999", false}, {"", false}})
        EXPECT_EQ(CorvaneBlockSystem::stepClock(time), taken) << time;
    EXPECT_EQ(CorvaneBlockSystem::TIME_REMOTE, 1000);
    EXPECT_EQ(CorvaneBlockSystem::TIME_LOCAL_DIFF, 300);
}

TEST_F(BlockRecords, TimeLeftFollowsTheDeviceFromTheServersLastWord) {
    CorvaneBlockSystem::stepClock("1000");
    EXPECT_EQ(completingAt(1600).timeLeft(), 600);
    clock.advance(60'999);
    // Only whole seconds count: 60.999 seconds on, the server time is taken as 1060, which leaves
    // 540.
    EXPECT_EQ(completingAt(1600).timeLeft(), 540);
    EXPECT_EQ(BuildingData().timeLeft(), 0);
}

TEST_F(BlockRecords, HurryingCostsByTheLogarithmOfTheTimeLeft) {
    CorvaneBlockSystem::stepClock("1000");
    // For an hour, 10 times the natural logarithm of 3600 / 60 is about 40.9, hence 41. Short
    // times cost at least 1, even with 0 seconds left, and a time already past costs nothing.
    for (const auto& [secondsLeft, cost] : {std::pair{3600, 41}, {30, 1}, {0, 1}, {-1, 0}})
        EXPECT_EQ(completingAt(1000 + secondsLeft).hurryCost(), cost) << secondsLeft;
}

TEST_F(BlockRecords, RecordsAreReadLoosely) {
    const PlanData plan(Value::record({{"build_steel", "7"},
                                       {"build_glass", 0},
                                       {"build_cash", 5},
                                       {"surprise", 1},
                                       {"modifies_stat", "jail_time"},
                                       {"stat_value", "85"}}));
    // The zero glass cost is dropped and the unknown key ignored, while the amount given as text
    // still counts as a number.
    ASSERT_EQ(plan.buildCosts().size(), 2U);
    EXPECT_EQ(plan.buildCosts()[0].name, "cash");
    EXPECT_EQ(plan.buildCosts()[1].amount, 7);
    // The value is a percentage of the normal: 85 is 15 short of 100.
    EXPECT_EQ(plan.statText(), "Reduces jail time by 15%");
    EXPECT_EQ(PlanData(Value::record({{"modifies_stat", "iq"}, {"stat_value", 100}})).statText(), "Increases iq by 0%");
    EXPECT_FALSE(BuildingData(Value::record({{"current_capacity", 5}})).isCollectable());

    const BlockData table;
    BlockData::setResource(1, Value::record({{"name", "Lumber"}, {"image", "lumber.png"}}));
    EXPECT_EQ(BlockData::getResourceImage(1), "https://game.test/images/block/resource/lumber.png");
    EXPECT_EQ(BlockData::getResourceName(2) + BlockData::getResourceImage(2), "");
}

TEST(BlockLimits, NoReplyCanAskForEndlessTiles) {
    const auto sized = [](Value width, Value height) { return Value::record({{"width", width}, {"height", height}}); };
    const auto block = [](const char* key, Value value) { return Value::record({{key, value}}); };
    EXPECT_FALSE(
        isOversized(Value::record({{"cols", 100}, {"rows", 100}, {"buildings", Value::list({sized(100, 100)})}})));
    // 4294967301 is 2^32 + 5, which would pass as 5 if cut to 32 bits. The 101 buildings are each
    // of an allowed size and are refused only for being so many together.
    for (const Value& odd :
         {block("cols", 101), block("rows", "4294967301"), block("rows", INFINITY),
          block("buildings", Value::list({sized(1, 101)})), block("availableBuildings", Value::list({sized(101, 1)})),
          block("buildings", Value::list(Value::List(101, sized(100, 100))))})
        EXPECT_TRUE(isOversized(odd));
}

} // namespace

} // namespace corvane
