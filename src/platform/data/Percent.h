#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The percent sequences of web addresses.
namespace corvane::percent {

/// Escapes every byte but letters, digits and the characters of `kept`.
std::string encode(std::string_view text, std::string_view kept = "-_.~");
/// The byte that `text` begins with, if that is a whole sequence.
std::optional<char> leadingByte(std::string_view text);

} // namespace corvane::percent
