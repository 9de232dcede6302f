/*
 * Turns JSON text into a Value by recursive descent from readValue(). The unread part `_rest` is
 * the only position: each reader cuts what it has used off the front, and hasMore() drives the
 * loops over records and lists. A mistake ends in fail(), which throws, so no reader has to check
 * another's result.
 */
#include "platform/data/Json.h"

#include "platform/data/DecodeBudget.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <charconv>

namespace corvane {
namespace {

class JsonReader {
public:
    explicit JsonReader(std::string_view json) : _json(json), _rest(json) {}

    Value readDocument() {
        Value value = readValue(0);
        skipBlanks();
        if (!_rest.empty())
            fail("the end");
        return value;
    }

private:
    // `depth` counts the collections around this value, which bounds the recursion. The first
    // accept() has already skipped blanks, so the test for a quote sees the value itself. What
    // matches no token is tried as a number, so a stray word fails as "a value".
    Value readValue(int depth) {
        if (depth > DecodeBudget::MAX_DEPTH)
            fail("less nesting");
        if (accept("{"))
            return readRecord(depth + 1);
        if (accept("["))
            return readList(depth + 1);
        if (_rest.starts_with('"'))
            return readText();
        if (accept("true"))
            return true;
        if (accept("false"))
            return false;
        return accept("null") ? Value(nullptr) : readNumber();
    }

    Value readRecord(int depth) {
        Value record = Value::record();
        while (hasMore(record, "}")) {
            const std::string key = readText();
            expect(":");
            // A repeated key replaces the earlier value but keeps its place: {"a":1,"a":2} gives
            // one member, 2.
            record.set(key, readValue(depth));
        }
        return record;
    }

    Value readList(int depth) {
        Value list = Value::list();
        while (hasMore(list, "]"))
            list.push(readValue(depth));
        return list;
    }

    // After a comma this promises another item without looking for one, so in "[1,]" readValue()
    // meets the "]" and fails.
    bool hasMore(const Value& collection, std::string_view closing) {
        if (accept(closing))
            return false;
        if (collection.size() > 0)
            expect(",");
        return true;
    }

    Value readNumber() {
        const auto digits = _rest.substr(0, _rest.find_first_not_of("0123456789+-.eE"));
        double number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc())
            fail("a value");
        _rest.remove_prefix(static_cast<std::size_t>(end - digits.data()));
        return number;
    }

    std::string readText() {
        expect("\"");
        std::string text;
        for (char next = take(); next != '"'; next = take()) {
            if (next == '\\')
                text += readEscape();
            else
                text += next;
        }
        return text;
    }

    std::string readEscape() {
        const char letter = take();
        if (letter == 'u')
            return text::encode(std::u32string(1, readEscapedCharacter()));
        // Both tables share their order: 'n' is at 5 in the first, and the line feed at 5 in the
        // second.
        const std::size_t found = std::string_view("\"\\/bfnrt").find(letter);
        if (found == std::string_view::npos)
            fail("a known escape");
        return {"\"\\/\b\f\n\r\t"[found]};
    }

    char32_t readEscapedCharacter() {
        const char32_t unit = readUnit();
        if (unit >> 10 != 0xD800 >> 10 || !_rest.starts_with("\\u"))
            return unit;
        _rest.remove_prefix(2);
        return 0x10000 + ((unit & 0x3FF) << 10 | (readUnit() & 0x3FF));
    }

    char32_t readUnit() {
        // Braces guarantee that the four calls run from left to right; function arguments would
        // not.
        const char digits[] = {take(), take(), take(), take()};
        unsigned unit = 0;
        if (std::from_chars(digits, std::end(digits), unit, 16).ptr != std::end(digits))
            fail("four hexadecimal digits");
        return unit;
    }

    /// The next byte of a text.
    char take() {
        // Without the cast, bytes from 0x80 up could be negative and pass for control characters.
        if (_rest.empty() || static_cast<unsigned char>(_rest.front()) < ' ')
            fail("a closing quote");
        return std::exchange(_rest, _rest.substr(1)).front();
    }

    void skipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size())); }

    // Blanks before the token are consumed even when it is not found.
    bool accept(std::string_view token) {
        skipBlanks();
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail(token);
    }

    [[noreturn]] void fail(std::string_view expected) const {
        const auto line = 1 + std::count(_json.data(), _rest.data(), '\n');
        throw DecodeError("line " + std::to_string(line) + ": expected " + std::string(expected));
    }

    std::string_view _json;
    // Must remain a tail of `_json`, because fail() counts the line feeds between the two starts.
    std::string_view _rest;
};

} // namespace

Value parseJson(std::string_view json) {
    return JsonReader(json).readDocument();
}

} // namespace corvane
