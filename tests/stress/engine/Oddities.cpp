/*
 * Makes spoiled copies of a reply from a table of replacements. The copies come from copyOf, which
 * walks the envelope and asks a spoiler about each member it meets; the public functions differ in
 * the spoiler they pass, which picks by place, by kind of value or by chance. Places are dotted
 * paths in which an index becomes a star, so one place can stand for many values.
 */
#include "stress/engine/Oddities.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

namespace corvane::stress {
namespace {

constexpr std::size_t MODEST_TEXT_REPEATS = 20;
constexpr std::size_t MODEST_COUNT = 10;
/// For one value alone: some 130,000 characters, or 2,000 rows.
constexpr std::size_t FULL_SIZE = 200;

bool isCollection(const Value& value) {
    return value.isList() || value.isRecord();
}

// Size 1 gives 20 pieces: numbers 0 and 10 bring the line break and the mismatched tags, the other
// 18 are long unbroken words.
Value hugeText(std::size_t size) {
    std::string text;
    for (std::size_t count = 0; count < size * MODEST_TEXT_REPEATS; ++count)
        text += count % 10 == 0 ? "a line\nand <b>more</i> of it, " : "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\u00e9\u5b57 ";
    return text;
}

/// Its own members over and over.
Value hugeCollection(const Value& real, std::size_t size) {
    // An empty collection gets one empty record to repeat, as the modulo below would otherwise
    // divide by zero.
    const Value::List items = real.size() > 0 ? real.items() : Value::List{Value::record()};
    Value::Members members = real.members();
    // With 3 members and size 1 this adds seven, keyed 1003 to 1009, starting again from the first
    // member. A collection that already has ten stays as it is at that size.
    while (members.size() < size * MODEST_COUNT)
        members.emplace_back(std::to_string(1000 + members.size()), items[members.size() % items.size()]);
    const Value record = Value::record(std::move(members));
    return real.isList() ? Value::list(record.items()) : record;
}

Value huge(const Value& real, std::size_t size) {
    return isCollection(real) ? hugeCollection(real, size) : real.isText() ? hugeText(size) : Value(1e300);
}

// The order matters: a sample takes its oddities from the front, so an entry added there changes
// which ones it sends.
const Oddity ODDITIES[] = {
    {"removed", [](const Value&, std::size_t) { return Value(); }},
    {"huge", huge},
    {"null", [](const Value&, std::size_t) { return Value(nullptr); }},
    {"a list",
     [](const Value&, std::size_t) {
         return Value::list({nullptr, 7, "odd", Value::list()});
     }},
    {"a record", [](const Value&, std::size_t) { return Value::record(); }},
    {"a text", [](const Value&, std::size_t) { return Value("<odd & \xff"); }},
    {"a flag", [](const Value& real, std::size_t) { return Value(!real.isBoolean() || !real.truthy()); }},
    {"no number", [](const Value&, std::size_t) { return Value(std::numeric_limits<double>::quiet_NaN()); }},
    {"endless", [](const Value&, std::size_t) { return Value(std::numeric_limits<double>::infinity()); }},
    // It fits an integer, so a loop would run that often.
    {"two billion", [](const Value&, std::size_t) { return Value(2'147'483'647); }},
    {"negative", [](const Value&, std::size_t) { return Value(-2'147'483'648.0); }},
};

// The key 3 below params.crimes gives params.crimes.*, and a key made of digits does the same in a
// record.
std::string placeBelow(const std::string& place, const std::string& key) {
    const bool isIndex = key.find_first_not_of("0123456789") == key.npos;
    return (place.empty() ? "" : place + '.') + (isIndex ? "*" : key);
}

/// Gives a replacement, or none to keep the value and go on inside it.
using Spoiler = std::function<std::optional<Value>(const std::string& place, const Value& real)>;

Value copyOf(const Value& collection, const Spoiler& spoil, const std::string& place = {}) {
    Value::Members members;
    for (const auto& [key, real] : collection.members()) {
        const std::string below = placeBelow(place, key);
        // There are three outcomes: none keeps the value and goes on inside a collection,
        // undefined leaves the member out, and anything else goes in as it is, without a visit to
        // what the old value held.
        const auto odd = spoil(below, real);
        if (!odd)
            members.emplace_back(key, isCollection(real) ? copyOf(real, spoil, below) : real);
        else if (!odd->isUndefined())
            members.emplace_back(key, *odd);
    }
    // A list is rebuilt from the items without their keys, so a removed member leaves no gap.
    const Value record = Value::record(std::move(members));
    return collection.isList() ? Value::list(record.items()) : record;
}

} // namespace

std::span<const Oddity> allOddities() {
    return ODDITIES;
}

std::vector<std::string> placesIn(const Value& envelope) {
    std::set<std::string> places;
    // Answers none each time, so the walk gets to the bottom; the copy it makes is thrown away.
    copyOf(envelope, [&](const std::string& place, const Value&) {
        places.insert(place);
        return std::nullopt;
    });
    return {places.begin(), places.end()};
}

Value spoiledAt(const Value& envelope, const std::string& place, const Oddity& oddity) {
    // In a list only the first grows to the full size.
    std::size_t size = FULL_SIZE;
    return copyOf(envelope, [&](const std::string& here, const Value& real) {
        return here == place ? std::optional(oddity.replace(real, std::exchange(size, 1))) : std::nullopt;
    });
}

Value spoiledThroughout(const Value& envelope, const Oddity& oddity) {
    return copyOf(envelope, [&](const std::string& place, const Value& real) {
        const bool isSpoiled = place.starts_with("params.") && !isCollection(real);
        return isSpoiled ? std::optional(oddity.replace(real, 1)) : std::nullopt;
    });
}

Value spoiledAtRandom(const Value& envelope, server::Dice& dice) {
    // The product of two fractions leans towards small shares. Two of 0.5 give 0.02 + 0.4 * 0.25 =
    // 0.12, and near the top the chance is then 0.024.
    const double share = 0.02 + 0.4 * dice.fraction() * dice.fraction();
    return copyOf(envelope, [&](const std::string& place, const Value& real) -> std::optional<Value> {
        // What is spoiled near the top takes everything below with it.
        const bool isNearTop = !place.starts_with("params.") || isCollection(real);
        if (!dice.chance(isNearTop ? share / 5 : share))
            return std::nullopt;
        return ODDITIES[dice.between(0, std::ssize(ODDITIES) - 1)].replace(real, 1);
    });
}

} // namespace corvane::stress
