/*
 * Encrypts text into a Base64 message and back. Encrypting turns the text into 16-bit units
 * spelled as bytes, combines them with a keystream made from the pass phrase and a nonce, and puts
 * the nonce in front. Decrypting cuts the nonce off again and runs the same keystream, so both
 * directions must derive key and counter blocks alike. The URL functions are separate and do only
 * percent coding.
 */
#include "platform/data/Credential.h"

#include "platform/data/Aes256.h"
#include "platform/data/Base64.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Number.h"
#include "platform/data/Percent.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <cmath>

namespace corvane::credential {
namespace {

constexpr std::size_t NONCE_SIZE = 8;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

// Spells one surrogate in the three-byte pattern of UTF-8: 0xD83D becomes ED A0 BD.
std::string surrogateBytes(char32_t unit) {
    return {'\xED', static_cast<char>(0x80 | (unit >> 6 & 0x3F)), static_cast<char>(0x80 | (unit & 0x3F))};
}

/// Text is sent one 16-bit unit at a time, so a character beyond U+FFFF takes two sequences of three bytes.
std::string toUnitBytes(std::string_view utf8) {
    std::string bytes;
    for (const char32_t code : text::decode(utf8))
        bytes += code < FIRST_PAIRED ? text::encode({&code, 1})
                                     : surrogateBytes(HIGH_SURROGATES + ((code - FIRST_PAIRED) >> 10)) +
                                           surrogateBytes(LOW_SURROGATES + (code & 0x3FF));
    return bytes;
}

// True for a high surrogate directly followed by a low one, each in its three-byte form.
bool startsWithPair(std::string_view bytes) {
    return bytes.size() >= 6 && bytes[0] == '\xED' && (bytes[1] & 0xF0) == 0xA0 && bytes[3] == '\xED' &&
           (bytes[4] & 0xF0) == 0xB0;
}

// Undoes toUnitBytes. ED A0 BD ED B8 80 holds the ten-bit halves 0x3D and 0x200, which make
// U+1F600. Everything else, a lone surrogate included, is copied byte by byte.
std::string fromUnitBytes(std::string_view bytes) {
    std::string utf8;
    while (!bytes.empty()) {
        const bool paired = startsWithPair(bytes);
        const auto tenBits = [&](std::size_t at) { return char32_t((bytes[at] & 0xF) << 6 | (bytes[at + 1] & 0x3F)); };
        if (paired)
            utf8 += text::encode(std::u32string(1, FIRST_PAIRED + (tenBits(1) << 10 | tenBits(4))));
        else
            utf8 += bytes.front();
        bytes.remove_prefix(paired ? 6 : 1);
    }
    return utf8;
}

// Fills a key from the front of the phrase, with zeros after a short one, encrypts its first block
// under that same key, and uses the result for both halves of the final key.
aes256::Key deriveKey(std::string_view passPhrase) {
    const std::string bytes = toUnitBytes(passPhrase);
    aes256::Key key{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), key.size()), key.begin());
    aes256::Block half{};
    std::copy_n(key.begin(), half.size(), half.begin());
    half = aes256::encryptBlock(key, half);
    std::ranges::copy(half, std::ranges::copy(half, key.begin()).out);
    return key;
}

// Four bytes of seconds, lowest first, then the low byte of the milliseconds four times. 1234
// seconds and 567 milliseconds give D2 04 00 00 37 37 37 37.
std::string makeNonce(double epochMilliseconds) {
    const std::uint32_t seconds = toUint32(epochMilliseconds / 1000);
    std::string nonce(NONCE_SIZE, static_cast<char>(toUint32(std::fmod(epochMilliseconds, 1000))));
    for (std::size_t byte = 0; byte < 4; ++byte)
        nonce[byte] = static_cast<char>(seconds >> 8 * byte);
    return nonce;
}

// The nonce fills the front and the index the last four bytes, highest first, so each block of a
// message gets a different keystream.
aes256::Block counterBlock(std::string_view nonce, std::size_t index) {
    aes256::Block block{};
    std::ranges::copy(nonce, block.begin());
    for (std::size_t byte = 0; byte < 4; ++byte)
        block[block.size() - 1 - byte] = static_cast<std::uint8_t>(index >> 8 * byte);
    return block;
}

/// Both encrypts and decrypts.
std::string applyKeystream(std::string bytes, std::string_view passPhrase, std::string_view nonce) {
    const aes256::Key key = deriveKey(passPhrase);
    aes256::Block keystream{};
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // A new keystream block is due whenever the previous one is used up, and at the very first
        // byte.
        if (at % keystream.size() == 0)
            keystream = aes256::encryptBlock(key, counterBlock(nonce, at / keystream.size()));
        bytes[at] = static_cast<char>(bytes[at] ^ keystream[at % keystream.size()]);
    }
    return bytes;
}

char escapedByte(std::string_view sequence) {
    if (const auto byte = percent::leadingByte(sequence))
        return *byte;
    throw DecodeError("a percent sign lacks its two digits");
}

} // namespace

std::string encrypt(std::string_view text, std::string_view passPhrase, double epochMilliseconds) {
    const std::string nonce = makeNonce(epochMilliseconds);
    return base64::encode(nonce + applyKeystream(toUnitBytes(text), passPhrase, nonce));
}

std::string decrypt(std::string_view message, std::string_view passPhrase) {
    const std::string bytes = base64::decode(message);
    if (bytes.size() < NONCE_SIZE)
        throw DecodeError("the credential lacks its nonce");
    return fromUnitBytes(applyKeystream(bytes.substr(NONCE_SIZE), passPhrase, bytes.substr(0, NONCE_SIZE)));
}

std::string urlEncode(std::string_view text) {
    return percent::encode(text);
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    // A step of 3 stays within the text, because escapedByte has thrown by then if the digits are
    // missing. A plus sign stays a plus sign.
    for (std::size_t at = 0; at < text.size(); at += text[at] == '%' ? 3 : 1)
        decoded += text[at] == '%' ? escapedByte(text.substr(at)) : text[at];
    return decoded;
}

} // namespace corvane::credential
