/*
 * Pins down the conversion rules of numbers, dynamic values, JSON and text, mostly as tables of
 * input and expected result. Reading a value is lenient and yields undefined, NaN or a replacement
 * character, while parsing JSON is strict and throws DecodeError. Several cases sit right at a
 * limit, where a plain cast or a standard library call would give another answer.
 */
#include "platform/data/Value.h"

#include "platform/data/DecodeError.h"
#include "platform/data/Json.h"
#include "platform/data/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

TEST(Number, IntegersWrapAndAmountsDoNot) {
    // The fraction is cut towards zero and the rest taken modulo 2^32: 2^32 + 5 gives 5, and 1e300
    // is a multiple of 2^32, so it gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {2.9, 2}, {-2.9, -2}, {0x1p31, INT32_MIN}, {0x1p32 + 5, 5}, {1e300, 0}, {NOT_A_NUMBER, 0}, {-INFINITE, 0}};
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(toInt32(number), expected) << number;
    EXPECT_EQ(toUint32(-1), UINT32_MAX);
    // The 64-bit conversion clamps to 2^53 - 1 in size instead of wrapping.
    EXPECT_EQ(toInt64(-1e300), -9007199254740991);
    EXPECT_EQ(wholePart(5e12 + 0.5), 5e12);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Halves go up, not away from zero, so -2.5 becomes -2.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // At 2^53 - 1, floor(x + 0.5) would give 2^53, because the sum itself gets rounded.
    EXPECT_EQ(roundHalfUp(MAX_EXACT_INTEGER), MAX_EXACT_INTEGER);
}

TEST(Number, ToTextAndBack) {
    // Exponents start at 1e21 and below 1e-6. Negative zero loses its sign in the text, yet the
    // way back still passes because 0 == -0.0.
    const std::pair<double, const char*> cases[] = {{12, "12"},
                                                    {-0.5, "-0.5"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {1e-6, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {-INFINITE, "-Infinity"},
                                                    {-0.0, "0"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        EXPECT_EQ(textToNumber(text), number);
    }
    const std::pair<const char*, double> readable[] = {{"", 0},   {" +7\n", 7},        {"0x1F", 31}, {".5", 0.5},
                                                       {"5.", 5}, {"1e999", INFINITE}, {"1e-999", 0}};
    for (const auto& [text, number] : readable)
        EXPECT_EQ(textToNumber(text), number) << text;
    // The whole text must be a number. strtod alone would accept 0x1p3 and inf, and would stop
    // quietly at the p of 12px.
    for (const char* text : {"12px", "1 2", "--1", "-", "0x", "0x1p3", "inf", "nan", "1e", "1,000", "."})
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
}

TEST(Value, ReadingNeverThrows) {
    for (const Value& value : {Value(), Value(nullptr), Value(3), Value("text"), Value::list()}) {
        // Setting a key on something other than a record does nothing, so the chain of reads below
        // starts from undefined.
        value.set("key", 1);
        EXPECT_TRUE(value["key"]["deeper"].at(2).isUndefined());
        EXPECT_TRUE(value.items().empty() && value.members().empty());
    }
}

TEST(Value, RecordsAreSharedAndKeepTheirOrderAtAnySize) {
    const Value record = Value::record();
    const Value alias = record;
    for (int key = 200; key > 0; --key)
        alias.set(std::to_string(key), key);
    // Setting an existing key keeps its place. After 199 is erased the order is 200, 198, 197 and
    // so on.
    alias.set("200", "first");
    alias.erase("199");
    EXPECT_EQ(record.size(), 199u);
    EXPECT_EQ(record.items().front(), "first");
    EXPECT_EQ(record.members()[1].first, "198");
    EXPECT_EQ(record["1"], 1);
    EXPECT_FALSE(record.has("199"));
}

TEST(Value, Conversions) {
    for (const Value& value : {Value(), Value(nullptr), Value(false), Value(0), Value(NOT_A_NUMBER), Value("")})
        EXPECT_FALSE(value.truthy());
    for (const Value& value : {Value("0"), Value(-1), Value::list(), Value::record()})
        EXPECT_TRUE(value.truthy());
    EXPECT_EQ(Value::list({1, nullptr, "a", true}).toText(), "1,,a,true");
    EXPECT_TRUE(Value(1).looselyEquals("1.0") && Value("1").looselyEquals(true) && Value().looselyEquals(nullptr));
    // Two strings compare as text; a number is needed on one side for 1 to equal 1.0.
    EXPECT_FALSE(Value("1").looselyEquals("1.0") || Value(0).looselyEquals(nullptr));
    EXPECT_FALSE(Value::list().looselyEquals(Value::list()));
    EXPECT_NE(Value(1), Value("1"));
    // Both records answer undefined for either key, so equality has to compare the keys as well as
    // the values.
    EXPECT_NE(Value::record({{"a", {}}}), Value::record({{"b", {}}}));
}

TEST(Value, SortingIsStableAndPutsMissingKeysLast) {
    const Value rows = parseJson(R"([{"id":1}, {"id":2,"n":"10"}, {"id":3,"n":"x"}, {"id":4,"n":9}, {"id":5,"n":9}])");
    std::string order;
    for (const Value& row : sortedByNumber(rows, "n"))
        order += row["id"].toText();
    // Rows 4 and 5 tie at 9 and keep their order, then comes 10. Row 1 without the key and row 3
    // with text that is no number both go last, again in their old order.
    EXPECT_EQ(order, "45213");
}

TEST(Json, ReadsEveryKindAndNamesTheLineOfAMistake) {
    EXPECT_EQ(parseJson(R"( {"a": [-1.5e2, true, false, null, {}], "b": " \"\n\u00e9\ud83d\ude00"} )"),
              Value::record({{"a", Value::list({-150, true, false, nullptr, Value::record()})}, {"b", " \"\né😀"}}));
    for (const char* json : {"", "[1,]", "[1 2]", "{\"a\" 1}", "{a:1}", "\"open", "\"\\x\"", "\"\\u12\"", "1 1", "nul"})
        EXPECT_THROW(parseJson(json), DecodeError) << json;
    // A parser that recursed for each bracket without a depth limit would exhaust the stack here.
    EXPECT_THROW(parseJson(std::string(100000, '[')), DecodeError);
    try {
        parseJson("[\n1,\n?]");
        FAIL();
    } catch (const DecodeError& error) {
        EXPECT_STREQ(error.what(), "line 3: expected a value");
    }
}

TEST(Text, CountsAndCutsByCharacter) {
    EXPECT_EQ(text::length("aé€😀"), 4u);
    // The cut counts characters, not bytes, and an end past the fourth character is clamped.
    EXPECT_EQ(text::slice("aé€😀", 2, 5), "€😀");
    EXPECT_EQ(text::slice("aé", 9), "");
    EXPECT_EQ(text::toUpper("café"), "CAFÉ");
    EXPECT_EQ(text::trim("\u00A0 a b\t\n"), "a b");
    EXPECT_EQ(text::removeWhitespace(" a\u2003b "), "ab");
    // Replaced text is not searched again, or a to aa would never finish. An empty search text
    // changes nothing.
    EXPECT_EQ(text::replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(text::replaceAll("a", "", "b"), "a");
}

TEST(Text, BrokenSequencesBecomeReplacementCharacters) {
    // A lone continuation byte, an overlong form, a cut sequence, a surrogate and a value above
    // U+10FFFF. Each bad byte yields one replacement character, so the last gives four, and the z
    // after it survives.
    for (const char* broken : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(text::decode(std::string(broken) + "z"),
                  std::u32string(std::string_view(broken).size(), U'\uFFFD') + U"z");
}

} // namespace
} // namespace corvane
