#pragma once

#include "platform/data/Number.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace corvane {

/// Anything that travels between client and server: undefined, null, Boolean, number, text, list or record.
///
/// Lists and records are shared by reference, and records keep their key order. Reading never throws: a missing key,
/// or a key of something that is no record, is undefined, and walking something that is no collection visits nothing.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    Value(bool flag) : _data(flag) {}
    template <class Number, std::enable_if_t<std::is_arithmetic_v<Number>, int> = 0>
    Value(Number number) : _data(static_cast<double>(number)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(const char* text) : _data(std::string(text)) {}
    /// Any other pointer would silently become a Boolean.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    /// Only a variable can be assigned to, so that `record["key"] = 1` does not compile: use set().
    Value& operator=(const Value&) &;
    Value& operator=(Value&&) & noexcept;
    ~Value();

    static Value list(List items = {});
    static Value record(Members members = {});

    bool isUndefined() const;
    bool isNull() const;
    /// Undefined or null.
    bool isNothing() const;
    bool isBoolean() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    Value operator[](std::string_view key) const;
    Value at(std::size_t index) const;
    bool has(std::string_view key) const;
    /// The number of items or members; 0 for anything else.
    std::size_t size() const;

    /// The items of a list, or the values of a record in key order. A copy, so the loop's body may change anything.
    List items() const;
    /// The keys and values of a record, or those of a list under "0", "1" and so on.
    Members members() const;

    // These change the shared collection, hence const. On anything else they do nothing.
    void set(std::string_view key, Value value) const;
    void erase(std::string_view key) const;
    void push(Value item) const;

    /// False for undefined, null, false, 0, NaN and the empty text; true for all else, "0" included.
    bool truthy() const;
    /// NaN for undefined, collections and texts that are no number; 0 for null.
    double toNumber() const;
    std::int32_t toInt32() const;
    std::uint32_t toUint32() const;
    std::int64_t toInt64() const;
    /// What a player may be shown: undefined, null and records give the empty text, a list its items joined by ",".
    std::string toText() const;

    /// Equality across kinds: 1 equals "1" and true, null equals undefined, a collection only itself.
    bool looselyEquals(const Value& other) const;
    /// The same kind and content, all the way down.
    bool operator==(const Value& other) const;
    /// The same for every Value that shares one collection; null for anything else.
    const void* identity() const;

private:
    struct Record;
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Record>>
        _data;
};

/// The items of `list` in ascending order of the number under `key`. Stable; items without such a number come last.
Value::List sortedByNumber(const Value& list, std::string_view key);

} // namespace corvane
