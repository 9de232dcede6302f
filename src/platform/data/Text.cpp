/*
 * Handles UTF-8 by decoding it to one char32_t per character, working on those and encoding the
 * result. takeCharacter() and append() do the conversion; both sides replace what is no character
 * by U+FFFD, so text that was broken comes back valid but changed. contains() and replaceAll()
 * skip this and compare bytes.
 */
#include "platform/data/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace corvane::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of `bytes`; of a broken sequence, only its first byte.
char32_t takeCharacter(std::string_view& bytes) {
    // `bytes` must not be empty. Only the lead byte is removed until the sequence has proved
    // whole, so after a failure the next call looks at the bytes behind it: E2 82 41 gives U+FFFD
    // twice, then "A".
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < following)
        return REPLACEMENT;

    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC
    // starts with 2, grows to 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3Fu >> following);
    for (const char byte : bytes.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses characters written longer than needed, such as C0 80 for 0.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    if (code < SMALLEST[following] || !isCharacter(code))
        return REPLACEMENT;
    bytes.remove_prefix(following);
    return code;
}

// Expects a valid character, which encode() sees to. 0x20AC has two following bytes: 0xE0 | 2,
// then 0x80 | 2, then 0x80 | 0x2C.
void append(std::string& bytes, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    bytes += static_cast<char>(LEAD[following] | code >> 6 * following);
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

// Maps one character to one, so the number of characters stays the same. The locale is made once,
// on the first call, and kept for the life of the process.
std::string changeCase(std::string_view utf8, wint_t (*change)(wint_t, locale_t)) {
    // The process's own locale may be "C", which knows the case of ASCII letters only.
    static const locale_t unicode = [] {
        const locale_t preferred = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return preferred ? preferred : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    auto characters = decode(utf8);
    for (char32_t& character : characters)
        character = change(character, unicode);
    return encode(characters);
}

} // namespace

std::u32string decode(std::string_view utf8) {
    std::u32string characters;
    characters.reserve(utf8.size());
    while (!utf8.empty())
        characters += takeCharacter(utf8);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string bytes;
    bytes.reserve(characters.size());
    for (const char32_t code : characters)
        append(bytes, isCharacter(code) ? code : REPLACEMENT);
    return bytes;
}

std::size_t length(std::string_view utf8) {
    return decode(utf8).size();
}

std::string slice(std::string_view utf8, std::size_t first, std::size_t count) {
    const auto characters = decode(utf8);
    // substr throws if it starts beyond the end; the minimum turns that case into an empty text.
    return encode(characters.substr(std::min(first, characters.size()), count));
}

std::string toUpper(std::string_view utf8) {
    return changeCase(utf8, towupper_l);
}

std::string toLower(std::string_view utf8) {
    return changeCase(utf8, towlower_l);
}

bool isWhitespace(char32_t character) {
    constexpr std::u32string_view OTHERS = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000\uFEFF";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           OTHERS.find(character) != OTHERS.npos;
}

std::string trim(std::string_view utf8) {
    const auto characters = decode(utf8);
    std::u32string_view rest = characters;
    while (!rest.empty() && isWhitespace(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isWhitespace(rest.back()))
        rest.remove_suffix(1);
    return encode(rest);
}

std::string removeWhitespace(std::string_view utf8) {
    auto characters = decode(utf8);
    std::erase_if(characters, isWhitespace);
    return encode(characters);
}

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != haystack.npos;
}

std::string replaceAll(std::string_view haystack, std::string_view needle, std::string_view replacement) {
    std::string result;
    // An empty needle would be found at 0 forever. The search goes on behind each match and never
    // looks into the replacement: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found = 0; !needle.empty() && (found = haystack.find(needle)) != haystack.npos;) {
        result.append(haystack.substr(0, found)).append(replacement);
        haystack.remove_prefix(found + needle.size());
    }
    return result.append(haystack);
}

} // namespace corvane::text
