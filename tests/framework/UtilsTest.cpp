/*
 * Checks the helpers for text, numbers, dates, random choice and display objects, mostly as tables
 * of input and expected text. The formatting and random tests need no fixture, while the later
 * ones use the fake device, log, stage and browser. Many cases sit on an edge: rounding, signs,
 * limits between units, and values such as infinity that have no ordinary form. The random test
 * fixes the seed first, since its expected counts would otherwise depend on chance.
 */
#include "framework/utils/Utils.h"

#include "framework/utils/DisplayObjectUtils.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Web.h"
#include "platform/display/TextField.h"
#include "support/FrameworkTest.h"

namespace corvane {
namespace {

constexpr double ENDLESS = std::numeric_limits<double>::infinity();

// Runs one formatter over pairs of number and text and names the number when a pair fails.
template <class Format>
void expectTexts(Format format, std::initializer_list<std::pair<double, std::string_view>> cases) {
    for (const auto& [number, text] : cases)
        EXPECT_EQ(format(number), text) << number;
}

TEST(Formatting, CommasAndMoney) {
    // Halves are rounded away from zero, so -12.5 becomes -13, and a value rounded to nothing
    // keeps its minus. Numbers written with an exponent and infinities get no commas.
    expectTexts(Utils::formatCommas, {{999, "999"},
                                      {1000, "1,000"},
                                      {12.5, "13"},
                                      {0.4, "0"},
                                      {1000000, "1,000,000"},
                                      {-12.5, "-13"},
                                      {-0.4, "-0"},
                                      {1e21, "1e+21"},
                                      {-ENDLESS, "-Infinity"}});
    // Digits given as text are grouped as well.
    EXPECT_EQ(Utils::formatCommas("123456789012"), "123,456,789,012");
    // The minus goes before the dollar sign, and cents are rounded, so 2.999 carries over to 3.00.
    expectTexts(Utils::formatCurrency, {{1000.5, "$1,000.50"}, {2.999, "$3.00"}, {-0.07, "-$0.07"}});
    // 111 ends in 1 but takes "th", as the numbers from eleven to thirteen do.
    expectTexts([](double number) { return Utils::addOrdinalToNumber(number); },
                {{1, "1st"}, {22, "22nd"}, {1003, "1,003rd"}, {111, "111th"}, {20, "20th"}});
    // The width counts the minus too: "-5" has two characters and gets two zeros in front.
    EXPECT_EQ(Utils::leadingZeros(-5, 4), "00-5");
}

TEST(Formatting, ShortNumbers) {
    // The written length decides, not the size: 1000.4 has six characters and stays in full, while
    // 1000.45 has seven and is shortened. The unit is chosen before rounding, so 999999999 gives
    // 1000 mil and not 1 bil. Beyond quad there is no larger unit, and 2e18 becomes 2000 quad.
    expectTexts([](double number) { return Utils::formatShortNumber(number); }, {{86400, "86,400"},
                                                                                 {1000.4, "1,000"},
                                                                                 {1000.45, "1 k"},
                                                                                 {30000.5, "30 k"},
                                                                                 {999999, "999,999"},
                                                                                 {1000000, "1 mil"},
                                                                                 {2592000, "2.59 mil"},
                                                                                 {31536000, "31.54 mil"},
                                                                                 {999999999, "1000 mil"},
                                                                                 {1e12, "1 tril"},
                                                                                 {1e15, "1 quad"},
                                                                                 {2e18, "2000 quad"},
                                                                                 {ENDLESS, "Infinity"},
                                                                                 {NOT_A_NUMBER, "NaN"}});
    EXPECT_EQ(Utils::formatShortNumber(3500000, 4, 2, 4), "3.5mil");
    // The third argument limits the decimals, turning 1.26 into 1.3, and the last one cuts the
    // unit from tril to tri.
    EXPECT_EQ(Utils::formatShortNumber(1.26e12, 6, 1, 3), "1.3tri");
}

TEST(Formatting, Durations) {
    // A month is 30 days and a year 365. Units that are zero are left out, as in 2592061, and
    // small remainders may be dropped: 10000 is 2 hours, 46 minutes and 40 seconds, but the
    // seconds are not shown. Negative, infinite and undefined durations read as zero.
    expectTexts([](double seconds) { return Utils::formatSeconds(seconds); }, {{0, "0 seconds"},
                                                                               {1, "1 second"},
                                                                               {59.9, "59 seconds"},
                                                                               {61, "1 minute 1 second"},
                                                                               {10000, "2 hours 46 minutes"},
                                                                               {86400, "1 day"},
                                                                               {99999, "1 day 3 hours"},
                                                                               {2592000, "1 month"},
                                                                               {2592061, "1 month 1 minute 1 second"},
                                                                               {31536000, "1 year"},
                                                                               {-5, "0 seconds"},
                                                                               {ENDLESS, "0 seconds"},
                                                                               {NOT_A_NUMBER, "0 seconds"}});
    // The second argument limits how many units are written.
    EXPECT_EQ(Utils::formatSeconds(10000, 1), "2 hours");
    EXPECT_EQ(Utils::formatSeconds(10000, 0, true), "2hr 46min");
    EXPECT_EQ(Utils::formatSeconds(10000, 0, true, "stopwatch"), "2:46");
    EXPECT_EQ(Utils::formatSeconds(0, 0, true, "stopwatch"), "0:00");
}

TEST(Formatting, TextHelpers) {
    // A tag runs from its first opening bracket to the next closing one, so the doubled bracket
    // goes with it. A lone closing bracket, a tag broken by a new line and one that is never
    // closed all stay.
    EXPECT_EQ(Utils::stripHTML("<b>a</b> <<i>b > c <x\ny> <open"), "a b > c <x\ny> <open");
    // Quotes and backslashes are both doubled; the input ends in a single backslash.
    EXPECT_EQ(Utils::sqlQuote("it's a \\"), "it''s a \\\\");
    EXPECT_EQ(Utils::explodeString({1, "b"}), "1,b");
}

TEST(Randomness, EndsAreHalfAsLikelyAndShufflingKeepsTheItems) {
    Utils::seedRandom(1);
    std::map<double, int> counts;
    for (int draw = 0; draw < 8000; ++draw)
        ++counts[Utils::randomNumber(1, 3)];
    // The counts fit a point drawn evenly between 1 and 3 and then rounded: 1 and 3 each collect
    // half a unit, 2 a whole one, which makes about 2000, 4000 and 2000 of 8000.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[2], 4000, 200);

    const std::vector items{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = Utils::shuffleArray(items);
    // The order differs for this seed; a shuffle may in principle return the same order.
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, items));
}

using Utilities = FrameworkTest;

TEST_F(Utilities, DatesAreLocalUnlessAskedOtherwise) {
    // Twelve hours behind UTC turn five past noon into five past midnight of the same day, which
    // is written as 12:05am.
    device->secondsAheadOfUtc = -12 * 3600;
    const double fivePastNoon = 1330517100;
    const DateObject local = Utils::getDateObject(fivePastNoon);
    EXPECT_EQ(local.timeString + " " + local.dateString, "12:05am 2/29/2012");
    EXPECT_EQ(local.fullDateString, "Feb 29, 2012");
    // Weekdays count from Sunday as 0, so this Wednesday is 3.
    EXPECT_EQ(local.weekday, 3);
    EXPECT_EQ(Utils::getDateObject(fivePastNoon, true).timeString, "12:05pm");
    // A number that is no date is read as second zero, which is still the last day of 1969 in this
    // time zone.
    EXPECT_EQ(Utils::getDateObject(NOT_A_NUMBER).dateString, "12/31/1969");
    // A time far out of range must still give a year and not fail.
    EXPECT_GT(Utils::getDateObject(1e300).year, 9999);
}

TEST_F(Utilities, DumpsHideSecretsAndComeToAnEnd) {
    const Value user = Value::record({{"name", "Vito"}, {"sessionID", "hush"}, {"block_key", "hush"}});
    // The record now contains itself, so a dump without a limit would never end.
    user.set("self", user);
    Utils::dumpObjectRecursive(Value::list({user}));
    Utils::dumpObject(user);
    user.erase("self");
    EXPECT_TRUE(logged("name: Vito"));
    // Both values are held back because of the names of their fields.
    EXPECT_FALSE(logged("hush"));

    Value nested = Value::record({{"level6", 0}});
    // Builds from the inside out, so level1 ends up outermost and level6 is the sixth step down,
    // one more than the dump goes.
    for (int level = 5; level > 0; --level)
        nested = Value::record({{"level" + std::to_string(level), nested}});
    EXPECT_TRUE(text::contains(Utils::dumpObjectReturn(nested), "level5"));
    EXPECT_FALSE(text::contains(Utils::dumpObjectReturn(nested), "level6"));
}

TEST_F(Utilities, TextIsShrunkToFit) {
    const auto field = create<TextField>();
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText("The Don's private reserve");
    // The size limit is cut to a whole number, so 24.7 allows 24.
    ManipulateTextField::resizeMaxText(field, 1000, 24.7);
    EXPECT_EQ(field->fontSize(), 24);
    // One pixel less than the present width is enough to force a smaller size.
    ManipulateTextField::resizeMaxText(field, field->width() - 1, 24);
    EXPECT_EQ(field->fontSize(), 22);
    // No text fits into a width of 0, so the shrinking has to end at a smallest size, 4 here and 1
    // for the other helper below.
    ManipulateTextField::resizeMaxText(field, 0);
    EXPECT_EQ(field->fontSize(), 4);
    Utils::shrinkToMaxTextsize(*field, -1);
    EXPECT_EQ(field->fontSize(), 1);
}

TEST_F(Utilities, ChildrenAreStackedByPositionAndOnlySpritesAreEmptied) {
    for (const Point position : {Point{9, 5}, {0, 20}, {100, 5}, {10, 5}, {1, 3}})
        stage->addChild(box(1, 1), numberToText(position.x))->setPosition(position);
    // Children are ordered by y, and those with the same y by falling x, compared as numbers: 100
    // comes before 10 and 9.
    DisplayObjectUtils::sortDepthsByXY(*stage);
    for (const auto& child : stage->children())
        heard.push_back(child->name());
    EXPECT_EQ(heard, (Texts{"1", "100", "10", "9", "0"}));

    stage->addChild(create<TextField>());
    Utils::removeChildrenRecursive(*stage);
    // The boxes are gone, while the text field, which is not a sprite, remains.
    EXPECT_EQ(stage->numChildren(), 1);
}

TEST_F(Utilities, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(Web::openUrl("https://game.test/"));
    // A refused address returns false and never reaches the browser.
    EXPECT_FALSE(Web::openUrl("file:///etc/passwd"));
    EXPECT_EQ(browser->opened, Texts{"https://game.test/"});
}

} // namespace
} // namespace corvane
