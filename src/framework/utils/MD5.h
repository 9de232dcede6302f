#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// The MD5 digest (RFC 1321) and HMAC-MD5 (RFC 2104) of UTF-8 texts. Good for ids and cache keys, not for secrets.
class MD5 {
public:
    using Word = std::uint32_t;
    using Words = std::vector<Word>;

    static constexpr unsigned HEX_FORMAT_LOWERCASE = 0;
    static constexpr unsigned HEX_FORMAT_UPPERCASE = 1;
    static constexpr std::string_view BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE = "";
    static constexpr std::string_view BASE64_PAD_CHARACTER_RFC_COMPLIANCE = "=";

    // Shared by every caller.
    static inline unsigned hexcase = HEX_FORMAT_LOWERCASE;
    static inline std::string b64pad{BASE64_PAD_CHARACTER_DEFAULT_COMPLIANCE};

    /// The digest as 32 hexadecimal digits.
    static std::string encrypt(std::string_view text) { return hex_md5(text); }

    // NOLINTBEGIN(readability-identifier-naming): each name is its output form and its step.
    static std::string hex_md5(std::string_view text) { return rstr2hex(rstr_md5(text)); }
    static std::string b64_md5(std::string_view text) { return rstr2b64(rstr_md5(text)); }
    static std::string any_md5(std::string_view text, std::string_view alphabet);
    static std::string hex_hmac_md5(std::string_view key, std::string_view data);
    static std::string b64_hmac_md5(std::string_view key, std::string_view data);
    static std::string any_hmac_md5(std::string_view key, std::string_view data, std::string_view alphabet);
    /// Whether the digest of "abc" is the RFC's.
    static bool md5_vm_test();

    // On raw strings of bytes.
    static std::string rstr_md5(std::string_view bytes);
    static std::string rstr_hmac_md5(std::string_view key, std::string_view data);
    static std::string rstr2hex(std::string_view bytes);
    static std::string rstr2b64(std::string_view bytes);
    /// The bytes as one big-endian number in the alphabet's digits. Fewer than two digits can write nothing.
    static std::string rstr2any(std::string_view bytes, std::string_view alphabet);

    /// A surrogate without its partner is written as a character of its own value.
    static std::string str2rstr_utf8(std::u16string_view text);
    static std::string str2rstr_utf16le(std::u16string_view text);
    static std::string str2rstr_utf16be(std::u16string_view text);

    // On little-endian words.
    static Words rstr2binl(std::string_view bytes);
    static std::string binl2rstr(const Words& words);
    static Words binl_md5(Words message, std::uint64_t bitLength);

    static Word md5_cmn(Word mixed, Word a, Word b, Word x, int shift, Word constant);
    static Word md5_ff(Word a, Word b, Word c, Word d, Word x, int shift, Word constant);
    static Word md5_gg(Word a, Word b, Word c, Word d, Word x, int shift, Word constant);
    static Word md5_hh(Word a, Word b, Word c, Word d, Word x, int shift, Word constant);
    static Word md5_ii(Word a, Word b, Word c, Word d, Word x, int shift, Word constant);
    static Word safe_add(Word x, Word y) { return x + y; }
    static Word bit_rol(Word word, int count);
    // NOLINTEND(readability-identifier-naming)
};

} // namespace corvane
