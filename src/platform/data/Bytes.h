#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

/// Takes big-endian fields off the front of some bytes. Throws DecodeError when they run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view bytes(std::size_t count);
    std::uint8_t u8() { return static_cast<std::uint8_t>(field(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(field(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(field(4)); }
    double f64();
    /// A text behind its 16-bit length.
    std::string_view shortText() { return bytes(u16()); }
    void expectEnd() const;

private:
    std::uint64_t field(std::size_t size);

    std::string_view _rest;
};

/// Appends big-endian fields to a string.
class ByteWriter {
public:
    explicit ByteWriter(std::string& output) : _output(output) {}

    void bytes(std::string_view bytes) { _output += bytes; }
    void u8(std::uint64_t number) { field(number, 1); }
    void u16(std::uint64_t number) { field(number, 2); }
    void u32(std::uint64_t number) { field(number, 4); }
    void f64(double number);
    /// Throws std::length_error for a text whose length needs more than 16 bits.
    void shortText(std::string_view text);

private:
    void field(std::uint64_t number, int size);

    std::string& _output;
};

} // namespace corvane
