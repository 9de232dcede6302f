/*
 * Reads and writes big-endian fields; the fixed-size numbers on both sides pass through a `field`
 * method that handles one byte at a time.
 */
#include "platform/data/Bytes.h"

#include "platform/data/DecodeError.h"

#include <bit>

namespace corvane {

// Gives a view into the input, not a copy, so the input must outlive it. Nothing is taken when it
// throws.
std::string_view ByteReader::bytes(std::size_t count) {
    if (count > _rest.size())
        throw DecodeError("the data is cut short");
    const auto taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

double ByteReader::f64() {
    return std::bit_cast<double>(field(8));
}

void ByteReader::expectEnd() const {
    if (!_rest.empty())
        throw DecodeError("there are bytes after the end of the data");
}

std::uint64_t ByteReader::field(std::size_t size) {
    std::uint64_t number = 0;
    for (const char byte : bytes(size))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

void ByteWriter::f64(double number) {
    field(std::bit_cast<std::uint64_t>(number), 8);
}

void ByteWriter::shortText(std::string_view text) {
    if (text.size() > UINT16_MAX)
        throw std::length_error("a name is longer than 65535 bytes");
    u16(text.size());
    bytes(text);
}

// Highest byte first: 300 in two bytes is 0x01 0x2C. Bits above `size` bytes are dropped.
void ByteWriter::field(std::uint64_t number, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        _output += static_cast<char>(number >> shift);
}

} // namespace corvane
