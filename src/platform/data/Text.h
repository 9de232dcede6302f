#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Operations on UTF-8 text. Lengths count characters, and no cut splits one.
namespace corvane::text {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view utf8);
/// At most `count` characters, from character `first` on.
std::string slice(std::string_view utf8, std::size_t first, std::size_t count = std::string::npos);

std::string toUpper(std::string_view utf8);
std::string toLower(std::string_view utf8);

bool isWhitespace(char32_t character);
std::string trim(std::string_view utf8);
/// Drops every whitespace character, wherever it stands.
std::string removeWhitespace(std::string_view utf8);

bool contains(std::string_view haystack, std::string_view needle);
std::string replaceAll(std::string_view haystack, std::string_view needle, std::string_view replacement);

} // namespace corvane::text
