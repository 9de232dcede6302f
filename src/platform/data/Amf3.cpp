/*
 * Turns Values into AMF3 bytes and back. Reader::read takes a marker byte and hands over to the
 * method for that type, which calls read again for nested values; Writer::write mirrors this. Both
 * sides number strings, collections and traits in the order they first appear, and later bytes
 * name them by that number alone. The two numberings must therefore stay in step: a change to what
 * enters a table, or when, has to be made in the reader and the writer together.
 */
#include "platform/data/Amf3.h"

#include "platform/data/DecodeError.h"

#include <cmath>

namespace corvane::amf3 {
namespace {

// The order matters: each name's position, counted from 0, is the byte that stands for the type in
// the data.
enum Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray
};

// An integer has 29 bits with its sign, so it runs from -INTEGER_LIMIT to INTEGER_LIMIT - 1.
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;
constexpr std::uint32_t U29_MASK = (1u << 29) - 1;

/// The lowest bit of a header says that the thing itself follows; without it, the rest is a reference.
constexpr std::uint32_t INLINE = 1;
// What follows that bit in an object's header.
constexpr std::uint32_t INLINE_TRAITS = 1;
// These flags are tested after the header has lost its INLINE bit. The bits above DYNAMIC count
// the sealed keys.
constexpr std::uint32_t EXTERNALIZABLE = 2;
constexpr std::uint32_t DYNAMIC = 4;

// Numbers come straight from the input, so they are checked before they index a table.
template <class Table>
const auto& lookUp(const Table& table, std::size_t number) {
    if (number >= table.size())
        throw DecodeError("a reference names nothing");
    return table[number];
}

} // namespace

std::string encode(const Value& value) {
    std::string bytes;
    Writer(bytes).write(value);
    return bytes;
}

Value decode(std::string_view bytes) {
    ByteReader input(bytes);
    DecodeBudget budget;
    Value value = Reader(input, budget).read();
    input.expectEnd();
    return value;
}

Value Reader::read() {
    // Paid before the type is known, so even a one-byte value counts and a long run of them meets
    // the limit.
    _budget.spend();
    switch (_input.u8()) {
    case Undefined: return {};
    case Null: return nullptr;
    case False: return false;
    case True: return true;
    // Moves bit 28, the sign, up to bit 31 and back so that it fills the top: 0x1FFFFFFF becomes
    // 0xFFFFFFF8, then -1.
    case Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
    case Double: return _input.f64();
    case String: return readString();
    case Date: return readReferable(&Reader::readDate);
    case Array: return readReferable(&Reader::readArray);
    case Object: return readReferable(&Reader::readObject);
    case XmlDocument:
    case Xml:
    case ByteArray: return readReferable(&Reader::readBytes);
    default: throw DecodeError("unsupported AMF3 type");
    }
}

// The high bit of the first three bytes says that another follows; a fourth byte gives all its
// eight bits. 0x82 0x2C is 2 << 7 | 44, or 300.
std::uint32_t Reader::readU29() {
    std::uint32_t number = 0;
    for (int count = 0; count < 3; ++count) {
        const std::uint8_t byte = _input.u8();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | _input.u8();
}

std::string_view Reader::readString() {
    const std::uint32_t header = readU29();
    const auto text = header & INLINE ? _input.bytes(header >> 1) : lookUp(_strings, header >> 1);
    // A reference pays for the full text too, as the Value made from it may hold that much.
    _budget.spend(text.size());
    // The empty string takes no number, and the writer leaves it out of its table as well.
    if (header & INLINE && !text.empty())
        _strings.push_back(text);
    return text;
}

// The number is given out before the content is read, so a collection comes before whatever is
// nested in it.
Value Reader::readReferable(Value (Reader::*readInline)(std::uint32_t)) {
    const std::uint32_t header = readU29();
    if (header & INLINE)
        return _objects.define([&] { return (this->*readInline)(header >> 1); });
    return _objects.resolve(header >> 1);
}

Value Reader::readDate(std::uint32_t) {
    return _input.f64();
}

Value Reader::readBytes(std::uint32_t size) {
    _budget.spend(size);
    return _input.bytes(size);
}

Value Reader::readArray(std::uint32_t denseSize) {
    Value::Members named;
    // The named members precede the dense items in the data, although the record built below lists
    // the dense ones first.
    readDynamicMembers(named);
    Value dense = Value::list();
    // Grows item by item instead of reserving denseSize, which is only a claim of the input; read
    // fails once the bytes or the budget run out.
    while (dense.size() < denseSize)
        dense.push(read());
    if (named.empty())
        return dense;
    auto members = dense.members();
    members.insert(members.end(), named.begin(), named.end());
    return Value::record(std::move(members));
}

Value Reader::readObject(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    Value::Members members;
    for (const auto key : traits.sealedKeys) {
        _budget.spend(key.size());
        members.emplace_back(key, read());
    }
    if (traits.dynamic)
        readDynamicMembers(members);
    return Value::record(std::move(members));
}

// Takes the header without its INLINE bit. The 11 that writeMembers sends arrives here as 5,
// binary 101: traits inline, dynamic, no sealed keys.
const Reader::Traits& Reader::readTraits(std::uint32_t header) {
    if (!(header & INLINE_TRAITS))
        return lookUp(_traits, header >> 1);
    if (header & EXTERNALIZABLE)
        throw DecodeError("an object has an encoding of its own");
    readString(); // The class name.
    Traits& traits = _traits.emplace_back(Traits{.dynamic = (header & DYNAMIC) != 0});
    while (traits.sealedKeys.size() < header >> 3)
        traits.sealedKeys.push_back(readString());
    return traits;
}

void Reader::readDynamicMembers(Value::Members& members) {
    for (auto key = readString(); !key.empty(); key = readString())
        members.emplace_back(key, read());
}

void Writer::write(const Value& value) {
    if (value.identity())
        return writeCollection(value);
    if (value.isNumber())
        return writeNumber(value.toNumber());
    if (value.isText()) {
        _output.u8(String);
        return writeString(value.toText());
    }
    _output.u8(value.isUndefined() ? Undefined : value.isNull() ? Null : value.truthy() ? True : False);
}

// Writes the form that readU29 reads. 300 gives 0x82 0x2C.
void Writer::writeU29(std::size_t number) {
    if (number > U29_MASK)
        throw std::length_error("a value is too long for AMF3");
    // Three bytes hold seven bits each; a fourth, if one is needed, holds eight.
    const int lastBits = number >> 21 ? 8 : 7;
    // Leading zero groups are skipped in the short forms, but four bytes must all be there: 1 <<
    // 21 starts with an empty group, written as 0x80.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
        if (number >> shift || lastBits == 8)
            _output.u8(0x80 | number >> shift);
    _output.u8(number & ((1u << lastBits) - 1));
}

// Whole numbers in range take the short form. The sign comparison sends -0.0 to Double, since an
// integer would lose its sign; fractions and NaN differ from `whole` and go there too.
void Writer::writeNumber(double number) {
    const std::int32_t whole = toInt32(number);
    const bool fits =
        whole == number && whole >= -INTEGER_LIMIT && whole < INTEGER_LIMIT && std::signbit(number) == (whole < 0);
    _output.u8(fits ? Integer : Double);
    if (fits)
        writeU29(static_cast<std::uint32_t>(whole) & U29_MASK);
    else
        _output.f64(number);
}

// The first use writes the text and later ones its number, shifted left so that the INLINE bit is
// clear.
void Writer::writeString(const std::string& text) {
    if (!text.empty())
        if (const auto [entry, isNew] = _strings.try_emplace(text, _strings.size()); !isNew)
            return writeU29(entry->second << 1);
    writeU29(text.size() << 1 | INLINE);
    _output.bytes(text);
}

void Writer::writeCollection(const Value& collection) {
    _output.u8(collection.isList() ? Array : Object);
    // Entered before its content is written, which matches the order in which the reader numbers
    // collections.
    if (const auto [entry, isNew] = _objects.try_emplace(collection.identity(), _objects.size()); !isNew)
        writeU29(entry->second << 1);
    else if (collection.isList())
        writeItems(collection);
    else
        writeMembers(collection);
}

void Writer::writeItems(const Value& list) {
    writeU29(list.size() << 1 | INLINE);
    // The empty key closes the named part, which a list does not use, before the items start.
    writeString("");
    for (const Value& item : list.items())
        write(item);
}

void Writer::writeMembers(const Value& record) {
    // Every record is an anonymous dynamic object, so all but the first refer to traits number 0.
    if (std::exchange(_traitsWritten, true)) {
        // An inline object whose remaining bits are 0: a reference to traits number 0.
        writeU29(INLINE);
    } else {
        writeU29((DYNAMIC | INLINE_TRAITS) << 1 | INLINE);
        writeString("");
    }
    for (const auto& [key, value] : record.members()) {
        if (key.empty())
            continue; // It cannot be written: the empty key ends the object.
        writeString(key);
        write(value);
    }
    writeString("");
}

} // namespace corvane::amf3
