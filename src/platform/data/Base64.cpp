/*
 * Converts between bytes and Base64 text by shifting bits through an accumulator, of which only
 * the lowest `pending` bits are still to be written out.
 */
#include "platform/data/Base64.h"

#include "platform/data/DecodeError.h"

namespace corvane::base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Removes at most two signs from the end; one left elsewhere is not in ALPHABET, so decode refuses
// it.
std::string_view withoutPadding(std::string_view text) {
    if (text.size() % 4 != 0)
        throw DecodeError("Base64 text is cut short");
    return text.substr(0, text.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
}

} // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (pending += 8; pending >= 6; pending -= 6)
            text += ALPHABET[bits >> (pending - 6) & 0x3F];
    }
    // Fills the last digit with zero bits: the single byte "M" leaves 01, which becomes 010000,
    // giving "TQ==". Decode drops such leftover bits.
    if (pending > 0)
        text += ALPHABET[bits << (6 - pending) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string decode(std::string_view text) {
    std::string bytes;
    std::size_t bits = 0;
    int pending = 0;
    for (const char character : withoutPadding(text)) {
        const std::size_t digit = ALPHABET.find(character);
        if (digit == ALPHABET.npos)
            throw DecodeError("a character is not Base64");
        bits = bits << 6 | digit;
        for (pending += 6; pending >= 8; pending -= 8)
            bytes += static_cast<char>(bits >> (pending - 8));
    }
    return bytes;
}

} // namespace corvane::base64
