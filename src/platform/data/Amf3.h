#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/DecodeBudget.h"
#include "platform/data/Value.h"

#include <deque>
#include <map>

/// Action Message Format 3. Typed objects and arrays with named keys are read as records, dates as milliseconds since
/// the epoch, byte arrays and XML as text.
namespace corvane::amf3 {

std::string encode(const Value& value);
/// Throws DecodeError unless `bytes` are exactly one value.
Value decode(std::string_view bytes);

/// Reads values that share their reference tables.
class Reader {
public:
    Reader(ByteReader& input, DecodeBudget& budget) : _input(input), _budget(budget), _objects(budget) {}
    Value read();

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealedKeys;
    };

    std::uint32_t readU29();
    std::string_view readString();
    Value readReferable(Value (Reader::*readInline)(std::uint32_t header));
    Value readDate(std::uint32_t header);
    Value readBytes(std::uint32_t size);
    Value readArray(std::uint32_t denseSize);
    Value readObject(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    void readDynamicMembers(Value::Members& members);

    ByteReader& _input;
    DecodeBudget& _budget;
    ReferenceTable _objects;
    std::vector<std::string_view> _strings;
    std::deque<Traits> _traits; ///< Not a vector: an object's traits are in use while its members add more.
};

/// Writes values that share their reference tables. They must outlive the writer.
class Writer {
public:
    explicit Writer(std::string& output) : _output(output) {}
    void write(const Value& value);

private:
    void writeU29(std::size_t number);
    void writeNumber(double number);
    void writeString(const std::string& text);
    void writeCollection(const Value& collection);
    void writeItems(const Value& list);
    void writeMembers(const Value& record);

    ByteWriter _output;
    std::map<std::string, std::size_t> _strings;
    std::map<const void*, std::size_t> _objects;
    bool _traitsWritten = false;
};

} // namespace corvane::amf3
