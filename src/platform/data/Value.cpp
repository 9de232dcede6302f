/*
 * Implements the value type that the decoders fill. Scalars are stored in the variant itself,
 * while lists and records sit behind shared pointers, so copying a Value shares its collection and
 * a change through one copy shows in all. Most methods ask shared() for the collection they need
 * and treat null as "another kind". Conversions to integers and truth values build on toNumber(),
 * and identity() tells collections from scalars.
 */
#include "platform/data/Value.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace corvane {

// Keeps members in key order, with unique keys, beside an optional index from key to position.
// Between calls the index is either empty or covers every member; find() relies on that.
struct Value::Record {
    /// Small records are searched. Larger ones get an index, or filling one would take quadratic time.
    static constexpr std::size_t SEARCHED_UP_TO = 64;

    Members members;
    // The transparent comparison lets find() look up a string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> index;

    Members::iterator find(std::string_view key) {
        if (index.empty())
            return std::ranges::find(members, key, &Members::value_type::first);
        const auto found = index.find(key);
        return found == index.end() ? members.end() : members.begin() + static_cast<std::ptrdiff_t>(found->second);
    }

    // Since keys are unique, the index size is also the first position not yet indexed. Up to 64
    // members nothing happens; the 65th indexes all 65, and each later one adds a single entry.
    // This holds only while members are appended, so a change of positions must clear the index
    // first.
    void completeIndex() {
        if (members.size() > SEARCHED_UP_TO)
            for (std::size_t position = index.size(); position < members.size(); ++position)
                index.emplace(members[position].first, position);
    }
};

namespace {

// Gives null for any other kind. The collection comes back non-const even from const data, which
// is how the const methods set(), erase() and push() can change it.
template <class Collection, class Variant>
Collection* shared(const Variant& data) {
    const auto* pointer = std::get_if<std::shared_ptr<Collection>>(&data);
    return pointer ? pointer->get() : nullptr;
}

std::string joined(const Value::List& items) {
    std::string text;
    for (const Value& item : items)
        text.append(&item == items.data() ? "" : ",").append(item.toText());
    return text;
}

} // namespace

Value::Value(const Value&) = default;
// Leaves `other` undefined. The variant's own move would leave it holding an emptied pointer or
// string of its old kind.
Value::Value(Value&& other) noexcept : _data(std::exchange(other._data, {})) {}
Value::~Value() = default;

// Both go through a temporary: `other` may live inside the collection that this value is about to let go of.
Value& Value::operator=(const Value& other) & {
    return *this = Value(other);
}

// The old content moves into `taken` and is released only on return, when this value is already
// complete. Assigning a value to itself leaves it as it was.
Value& Value::operator=(Value&& other) & noexcept {
    Value taken(std::move(other));
    _data.swap(taken._data);
    return *this;
}

Value Value::list(List items) {
    Value value;
    value._data = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::record(Members members) {
    Value value;
    value._data.emplace<std::shared_ptr<Record>>(std::make_shared<Record>())->members.reserve(members.size());
    // Going through set() merges repeated keys, the last value winning at the first one's place,
    // and builds the index where needed.
    for (auto& [key, member] : members)
        value.set(key, std::move(member));
    return value;
}

bool Value::isUndefined() const {
    return std::holds_alternative<std::monostate>(_data);
}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(_data);
}

bool Value::isNothing() const {
    return isUndefined() || isNull();
}

bool Value::isBoolean() const {
    return std::holds_alternative<bool>(_data);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(_data);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(_data);
}

bool Value::isList() const {
    return shared<List>(_data) != nullptr;
}

bool Value::isRecord() const {
    return shared<Record>(_data) != nullptr;
}

// Returns a copy, but a nested collection is still the shared one, so changing it through the
// result changes it here too.
Value Value::operator[](std::string_view key) const {
    if (auto* record = shared<Record>(_data))
        if (const auto member = record->find(key); member != record->members.end())
            return member->second;
    return {};
}

Value Value::at(std::size_t index) const {
    // A list with gaps arrives as a record whose keys are the positions.
    if (isRecord())
        return (*this)[std::to_string(index)];
    // size() is 0 for whatever is no collection, so only a list reaches the dereference.
    return index < size() ? (*shared<List>(_data))[index] : Value();
}

bool Value::has(std::string_view key) const {
    auto* record = shared<Record>(_data);
    return record && record->find(key) != record->members.end();
}

std::size_t Value::size() const {
    if (const auto* record = shared<Record>(_data))
        return record->members.size();
    return isList() ? shared<List>(_data)->size() : 0;
}

Value::List Value::items() const {
    if (const auto* list = shared<List>(_data))
        return *list;
    List values;
    if (const auto* record = shared<Record>(_data))
        for (const auto& member : record->members)
            values.push_back(member.second);
    return values;
}

Value::Members Value::members() const {
    if (const auto* record = shared<Record>(_data))
        return record->members;
    Members numbered;
    // items() returns a copy, so moving out of it leaves the list intact. The key is made before
    // the pair is added, so numbering starts at "0".
    for (Value& item : items())
        numbered.emplace_back(std::to_string(numbered.size()), std::move(item));
    return numbered;
}

void Value::set(std::string_view key, Value value) const {
    auto* record = shared<Record>(_data);
    if (!record)
        return;
    if (const auto member = record->find(key); member != record->members.end())
        member->second = std::move(value);
    else
        record->members.emplace_back(key, std::move(value));
    // Replacing a value moves nothing and keeps the index valid; an appended member has to be
    // entered if an index is in use.
    record->completeIndex();
}

// Removal shifts every later position, so the index is thrown away and, if more than 64 members
// remain, rebuilt. Each erase therefore costs time in proportion to the record's size.
void Value::erase(std::string_view key) const {
    if (!has(key))
        return;
    auto* record = shared<Record>(_data);
    record->members.erase(record->find(key));
    record->index.clear();
    record->completeIndex();
}

void Value::push(Value item) const {
    if (auto* list = shared<List>(_data))
        list->push_back(std::move(item));
}

// The order matters: the text "0" must be judged before toNumber() makes it 0, and collections
// before it makes them NaN.
bool Value::truthy() const {
    if (const auto* text = std::get_if<std::string>(&_data))
        return !text->empty();
    if (identity())
        return true;
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&_data))
        return *number;
    if (const auto* text = std::get_if<std::string>(&_data))
        return textToNumber(*text);
    if (const auto* flag = std::get_if<bool>(&_data))
        return *flag ? 1 : 0;
    return isNull() ? 0 : NOT_A_NUMBER;
}

std::int32_t Value::toInt32() const {
    return corvane::toInt32(toNumber());
}

std::uint32_t Value::toUint32() const {
    return corvane::toUint32(toNumber());
}

std::int64_t Value::toInt64() const {
    return corvane::toInt64(toNumber());
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&_data))
        return *text;
    if (isNumber())
        return numberToText(toNumber());
    if (isBoolean())
        return truthy() ? "true" : "false";
    return isList() ? joined(*shared<List>(_data)) : "";
}

// Each step settles a case that the next would get wrong. Null against 0 ends at the first, though
// both convert to 0. Two texts compare as texts, so "1.0" differs from "1", yet either equals the
// number 1.
bool Value::looselyEquals(const Value& other) const {
    if (isNothing() || other.isNothing())
        return isNothing() && other.isNothing();
    if (identity() || other.identity())
        return identity() == other.identity();
    return isText() && other.isText() ? _data == other._data : toNumber() == other.toNumber();
}

bool Value::operator==(const Value& other) const {
    if (isList() && other.isList())
        return *shared<List>(_data) == *shared<List>(other._data);
    if (!isRecord() || !other.isRecord())
        return _data == other._data;
    // Key order does not count. Equal sizes and unique keys make one direction enough, and has()
    // is needed because a missing key reads as undefined and would match a member that is
    // undefined.
    return size() == other.size() && std::ranges::all_of(shared<Record>(_data)->members, [&](const auto& member) {
               return other.has(member.first) && other[member.first] == member.second;
           });
}

const void* Value::identity() const {
    if (const auto* list = shared<List>(_data))
        return list;
    return shared<Record>(_data);
}

// Sorts a copy, so the shared list keeps its order. An item without the key reads as undefined,
// hence NaN, which numberBefore() puts last.
Value::List sortedByNumber(const Value& list, std::string_view key) {
    auto items = list.items();
    std::ranges::stable_sort(items, numberBefore, [key](const Value& item) { return item[key].toNumber(); });
    return items;
}

} // namespace corvane
