/*
 * Computes MD5 digests and HMACs of byte strings and writes them as hex, Base64 or the digits of a
 * given alphabet. rstr_md5() packs the bytes into little-endian words, binl_md5() pads them and
 * runs digestBlock() over each block, and binl2rstr() unpacks the four words of state into 16
 * bytes. The str2rstr functions stand apart from this path: they turn UTF-16 text into bytes that
 * can be digested.
 */
#include "framework/utils/MD5.h"

#include "platform/data/Base64.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace corvane {
namespace {

using Word = MD5::Word;

constexpr std::size_t BLOCK_WORDS = 16;
constexpr std::size_t BLOCK_BYTES = 64;

/// The whole part of 2^32 times |sin(step + 1)|.
constexpr std::array<Word, 64> SINES{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

/// Step i of a round reads word `(firstWord + stride * i) % 16` of the block.
struct Round {
    Word (*mix)(Word a, Word b, Word c, Word d, Word x, int shift, Word constant);
    std::size_t firstWord;
    std::size_t stride;
    std::array<int, 4> shifts;
};

constexpr std::array<Round, 4> ROUNDS{{
    {MD5::md5_ff, 0, 1, {7, 12, 17, 22}},
    {MD5::md5_gg, 1, 5, {5, 9, 14, 20}},
    {MD5::md5_hh, 5, 3, {4, 11, 16, 23}},
    {MD5::md5_ii, 0, 7, {6, 10, 15, 21}},
}};

// Reads 16 words from `block` and adds the outcome of 64 steps to the state.
void digestBlock(MD5::Words& state, const Word* block) {
    Word a = state[0], b = state[1], c = state[2], d = state[3];
    for (std::size_t step = 0; step < SINES.size(); ++step) {
        const Round& round = ROUNDS[step / BLOCK_WORDS];
        // The step counts through all rounds, which does no harm: 16 times any stride is a
        // multiple of 16. Step 17, the second of round two, reads word (1 + 5 * 17) % 16 = 6.
        const Word word = block[(round.firstWord + round.stride * step) % BLOCK_WORDS];
        const Word mixed = round.mix(a, b, c, d, word, round.shifts[step % 4], SINES[step]);
        // Read from the inside out: b takes the mixed word, c the old b, d the old c and a the old
        // d.
        a = std::exchange(d, std::exchange(c, std::exchange(b, mixed)));
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

/// Appends a one bit, zeros up to the last two words of a block, and the length.
void pad(MD5::Words& message, std::uint64_t bitLength) {
    // The 64 bits are for the length, and the added block leaves room for the one bit. A message
    // of 55 bytes (440 bits) gives 16 words; one of 56 bytes (448 bits) no longer fits and gives
    // 32.
    message.resize(((bitLength + 64) / 512 + 1) * BLOCK_WORDS);
    // Expects whole bytes. For 3 bytes it sets 0x80 << 24 in word 0, which is the fourth byte in
    // little-endian order.
    message[bitLength / 32] |= Word{0x80} << bitLength % 32;
    message[message.size() - 2] = static_cast<Word>(bitLength);
    message.back() = static_cast<Word>(bitLength >> 32);
}

std::string xorEach(std::string bytes, char mask) {
    for (char& byte : bytes)
        byte ^= mask;
    return bytes;
}

/// Divides a big-endian number in place and gives the remainder. Leading zero bytes go.
std::size_t divide(std::string& number, std::size_t divisor) {
    std::size_t remainder = 0;
    for (char& byte : number) {
        // Long division by bytes. The bytes 01 00 (256) divided by 10 become 00 19 (25), remainder
        // 6. As the remainder is below the divisor, each quotient fits in a byte.
        const std::size_t dividend = remainder << 8 | static_cast<unsigned char>(byte);
        byte = static_cast<char>(dividend / divisor);
        remainder = dividend % divisor;
    }
    // When all bytes are zero nothing is found and the whole string goes, which is what ends the
    // loop in rstr2any().
    number.erase(0, number.find_first_not_of('\0'));
    return remainder;
}

std::string utf8Bytes(char32_t code) {
    if (code < 0x80)
        return {static_cast<char>(code)};
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted mask puts the length marker into the low byte. U+20AC has two following bytes:
    // 0xE0 | 2 gives E2, and the loop adds 82 and AC.
    std::string bytes{static_cast<char>(0xFF80 >> following | code >> 6 * following)};
    for (int rest = following - 1; rest >= 0; --rest)
        bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    return bytes;
}

// The shifts choose the byte order: 0x20AC gives AC 20 with 0 and 8, and 20 AC with 8 and 0.
std::string utf16Bytes(std::u16string_view text, int firstShift, int secondShift) {
    std::string bytes;
    for (const char16_t unit : text)
        bytes += {static_cast<char>(unit >> firstShift), static_cast<char>(unit >> secondShift)};
    return bytes;
}

} // namespace

std::string MD5::any_md5(std::string_view text, std::string_view alphabet) {
    return rstr2any(rstr_md5(text), alphabet);
}

std::string MD5::hex_hmac_md5(std::string_view key, std::string_view data) {
    return rstr2hex(rstr_hmac_md5(key, data));
}

std::string MD5::b64_hmac_md5(std::string_view key, std::string_view data) {
    return rstr2b64(rstr_hmac_md5(key, data));
}

std::string MD5::any_hmac_md5(std::string_view key, std::string_view data, std::string_view alphabet) {
    return rstr2any(rstr_hmac_md5(key, data), alphabet);
}

bool MD5::md5_vm_test() {
    // Lowered first, because hexcase may ask for capitals.
    return text::toLower(hex_md5("abc")) == "900150983cd24fb0d6963f7d28e17f72";
}

std::string MD5::rstr_md5(std::string_view bytes) {
    // The length goes along in bits, since the words no longer show how many bytes of the last one
    // count.
    return binl2rstr(binl_md5(rstr2binl(bytes), std::uint64_t{8} * bytes.size()));
}

std::string MD5::rstr_hmac_md5(std::string_view key, std::string_view data) {
    // A key of 65 bytes or more is replaced by its 16-byte digest; the resize then fills any key
    // up to 64 bytes with zeros.
    std::string block = key.size() > BLOCK_BYTES ? rstr_md5(key) : std::string(key);
    block.resize(BLOCK_BYTES);
    // The inner digest covers the masked key and the data, the outer one the key under another
    // mask and the inner digest. xorEach() works on a copy, so `block` serves for both.
    return rstr_md5(xorEach(block, 0x5C) + rstr_md5(xorEach(block, 0x36).append(data)));
}

std::string MD5::rstr2hex(std::string_view bytes) {
    const std::string_view digits = hexcase == HEX_FORMAT_LOWERCASE ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string hex;
    // Masking with 0xF also drops the sign bits that a negative char brings into the shift: 0x9A
    // gives 9 and A.
    for (const char byte : bytes)
        hex += {digits[byte >> 4 & 0xF], digits[byte & 0xF]};
    return hex;
}

std::string MD5::rstr2b64(std::string_view bytes) {
    // In Base64 the sign "=" occurs only as padding.
    return text::replaceAll(base64::encode(bytes), "=", b64pad);
}

std::string MD5::rstr2any(std::string_view bytes, std::string_view alphabet) {
    const std::u32string digits = text::decode(alphabet);
    // With no digits the division would be by zero, and with one the number would never shrink.
    if (digits.size() < 2)
        return {};
    std::u32string written;
    // Treats the bytes as one big number and yields its last digit first, hence the reversal
    // below. Leading zero bytes leave no digits: 00 FF in a 16-digit hex alphabet is written as
    // FF, and a lone 00 as a single zero digit.
    for (std::string number(bytes); !number.empty();)
        written += digits[divide(number, digits.size())];
    std::ranges::reverse(written);
    return text::encode(written);
}

std::string MD5::str2rstr_utf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        // Joins a surrogate pair into one code: D83D DE00 becomes 0x1F600, and `++at` skips the
        // second half. A half without its partner is encoded by itself, in three bytes.
        if ((code & 0xFC00) == 0xD800 && at + 1 < text.size() && (text[at + 1] & 0xFC00) == 0xDC00)
            code = 0x10000 + ((code & 0x3FF) << 10 | (text[++at] & 0x3FF));
        bytes += utf8Bytes(code);
    }
    return bytes;
}

std::string MD5::str2rstr_utf16le(std::u16string_view text) {
    return utf16Bytes(text, 0, 8);
}

std::string MD5::str2rstr_utf16be(std::u16string_view text) {
    return utf16Bytes(text, 8, 0);
}

MD5::Words MD5::rstr2binl(std::string_view bytes) {
    // Rounds up, so 5 bytes take 2 words, and starts from zeros, so bytes can be merged with |=.
    Words words((bytes.size() + 3) / 4);
    // Without the unsigned cast a byte from 0x80 up would spread ones over the higher bytes. "abc"
    // gives 0x00636261.
    for (std::size_t at = 0; at < bytes.size(); ++at)
        words[at / 4] |= Word{static_cast<unsigned char>(bytes[at])} << at % 4 * 8;
    return words;
}

std::string MD5::binl2rstr(const Words& words) {
    std::string bytes;
    for (const Word word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    return bytes;
}

// Takes the message by value, as padding changes it.
MD5::Words MD5::binl_md5(Words message, std::uint64_t bitLength) {
    pad(message, bitLength);
    Words state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t at = 0; at < message.size(); at += BLOCK_WORDS)
        digestBlock(state, &message[at]);
    return state;
}

// The part common to all steps; the four functions below differ only in how they mix b, c and d.
Word MD5::md5_cmn(Word mixed, Word a, Word b, Word x, int shift, Word constant) {
    return safe_add(bit_rol(a + mixed + x + constant, shift), b);
}

Word MD5::md5_ff(Word a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    // Each bit of b chooses between c and d.
    return md5_cmn((b & c) | (~b & d), a, b, x, shift, constant);
}

Word MD5::md5_gg(Word a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    // Here d chooses, between b and c.
    return md5_cmn((b & d) | (c & ~d), a, b, x, shift, constant);
}

Word MD5::md5_hh(Word a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    return md5_cmn(b ^ c ^ d, a, b, x, shift, constant);
}

Word MD5::md5_ii(Word a, Word b, Word c, Word d, Word x, int shift, Word constant) {
    return md5_cmn(c ^ (b | ~d), a, b, x, shift, constant);
}

Word MD5::bit_rol(Word word, int count) {
    return std::rotl(word, count);
}

} // namespace corvane
