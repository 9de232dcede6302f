/*
 * Reads and writes values in the AMF0 format, handing over to AMF3 where the SwitchToAmf3 marker
 * stands. Reader and Writer go through nested values by recursion. The Writer numbers collections
 * in the order in which they begin, so a later occurrence can become a Reference to the first. A
 * DecodeBudget is charged for values and text as they are read.
 */
#include "platform/data/Amf0.h"

#include "platform/data/Amf3.h"
#include "platform/data/DecodeError.h"

namespace corvane::amf0 {
namespace {

enum Marker : std::uint8_t {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    AssociativeArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
    SwitchToAmf3 = 17
};

class Reader {
public:
    Reader(ByteReader& input, DecodeBudget& budget)
        : _input(input), _budget(budget), _objects(budget), _amf3(input, budget) {}

    Value read() {
        _budget.spend();
        switch (_input.u8()) {
        case Number: return _input.f64();
        case Boolean: return _input.u8() != 0;
        case String: return readText(_input.u16());
        case LongString:
        case XmlDocument: return readText(_input.u32());
        case Null: return nullptr;
        case Undefined:
        case Unsupported: return {};
        case Date: return readDate();
        case Reference: return _objects.resolve(_input.u16());
        // The class name is read past and dropped; the rest is a plain object.
        case TypedObject: _input.shortText(); [[fallthrough]];
        case Object: return _objects.define([this] { return readMembers(); });
        case AssociativeArray: return _objects.define([this] { return readAssociativeArray(); });
        case StrictArray: return _objects.define([this] { return readItems(); });
        case SwitchToAmf3: return _amf3.read();
        default: throw DecodeError("unsupported AMF0 type");
        }
    }

private:
    std::string_view readText(std::size_t size) {
        _budget.spend(size);
        return _input.bytes(size);
    }

    // A date becomes a plain number, so encoding it again gives a Number and not a Date.
    Value readDate() {
        const double milliseconds = _input.f64();
        _input.u16(); // The time zone, which the format says to ignore.
        return milliseconds;
    }

    Value readMembers() {
        Value record = Value::record();
        // An empty key ends the members, and the end marker must follow it.
        for (auto key = readText(_input.u16()); !key.empty(); key = readText(_input.u16()))
            record.set(key, read());
        if (_input.u8() != ObjectEnd)
            throw DecodeError("an object lacks its end");
        return record;
    }

    /// Servers also send plain lists in this form, under the keys "0", "1" and so on.
    Value readAssociativeArray() {
        _input.u32(); // The count is only a hint.
        Value record = readMembers();
        Value list = Value::list();
        // Collects keys from "0" up to the first gap. Keys "0" and "1" fill a list of 2, as large
        // as the record, so the list is returned; "0" and "2" stop at 1 of 2, and the record is.
        // An array without members becomes an empty list.
        while (record.has(std::to_string(list.size())))
            list.push(record.at(list.size()));
        return list.size() == record.size() ? list : record;
    }

    Value readItems() {
        Value list = Value::list();
        // No space is reserved for the count, which comes from the input; each item is charged in
        // read() instead.
        for (const std::uint32_t count = _input.u32(); list.size() < count;)
            list.push(read());
        return list;
    }

    ByteReader& _input;
    DecodeBudget& _budget;
    ReferenceTable _objects;
    amf3::Reader _amf3;
};

class Writer {
public:
    explicit Writer(std::string& output) : _output(output) {}

    void write(const Value& value) {
        if (value.identity()) {
            writeCollection(value);
        } else if (value.isText()) {
            writeText(value.toText());
        } else if (value.isNumber()) {
            _output.u8(Number);
            _output.f64(value.toNumber());
        } else if (value.isBoolean()) {
            _output.u8(Boolean);
            _output.u8(value.truthy());
        } else {
            _output.u8(value.isNull() ? Null : Undefined);
        }
    }

private:
    void writeText(const std::string& text) {
        // A 16-bit length reaches 65535 bytes; from 65536 on the long form is needed.
        const bool isLong = text.size() > UINT16_MAX;
        _output.u8(isLong ? LongString : String);
        isLong ? _output.u32(text.size()) : _output.u16(text.size());
        _output.bytes(text);
    }

    void writeCollection(const Value& collection) {
        // A new collection gets the number _written and fails the test below. In a list that holds
        // one record twice, the list is 0 and the record 1, and its second place becomes Reference
        // 1. A number above 65535 does not fit, so that collection is written out in full again.
        const std::size_t number = _collections.try_emplace(collection.identity(), _written).first->second;
        if (number < _written && number <= UINT16_MAX) {
            _output.u8(Reference);
            return _output.u16(number);
        }
        // Counted before the contents, so nested collections get the following numbers and one
        // that contains itself finds its own.
        ++_written;
        collection.isList() ? writeItems(collection) : writeMembers(collection);
    }

    void writeItems(const Value& list) {
        _output.u8(StrictArray);
        _output.u32(list.size());
        for (const Value& item : list.items())
            write(item);
    }

    void writeMembers(const Value& record) {
        _output.u8(Object);
        for (const auto& [key, value] : record.members()) {
            // An empty key would end the object early for the reader, so such a member is left
            // out.
            if (key.empty())
                continue;
            _output.shortText(key);
            write(value);
        }
        _output.shortText("");
        _output.u8(ObjectEnd);
    }

    ByteWriter _output;
    std::map<const void*, std::size_t> _collections;
    std::size_t _written = 0;
};

} // namespace

std::string encode(const Value& value) {
    std::string bytes;
    Writer(bytes).write(value);
    return bytes;
}

std::string encodeSwitched(const Value& value) {
    return static_cast<char>(SwitchToAmf3) + amf3::encode(value);
}

std::string encodeSwitchedItems(const Value::List& items) {
    std::string bytes;
    ByteWriter output(bytes);
    // One AMF3 writer serves all the items, as one AMF3 reader does in Reader. Both writers append
    // to the same string, which keeps each marker before its item.
    amf3::Writer writer(bytes);
    output.u8(StrictArray);
    output.u32(items.size());
    for (const Value& item : items) {
        output.u8(SwitchToAmf3);
        writer.write(item);
    }
    return bytes;
}

Value read(ByteReader& input, DecodeBudget& budget) {
    return Reader(input, budget).read();
}

} // namespace corvane::amf0
