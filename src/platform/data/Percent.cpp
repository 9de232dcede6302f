/*
 * Writes bytes as percent sequences and reads a single one back. Both work on bytes, so a
 * character of several UTF-8 bytes becomes several sequences.
 */
#include "platform/data/Percent.h"

#include <charconv>

namespace corvane::percent {

std::string encode(std::string_view text, std::string_view kept) {
    constexpr std::string_view ALPHANUMERIC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        if (ALPHANUMERIC.find(byte) != ALPHANUMERIC.npos || kept.find(byte) != kept.npos)
            encoded += byte;
        else
            encoded += {'%', DIGITS[byte >> 4 & 0xF], DIGITS[byte & 0xF]};
    }
    return encoded;
}

std::optional<char> leadingByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%')
        return {};
    unsigned char byte = 0;
    const char* const end = text.data() + 3;
    // Both digits must be consumed: "%41" gives 'A', "%4G" nothing.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return {};
    return static_cast<char>(byte);
}

} // namespace corvane::percent
