#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with padding and without line breaks.
namespace corvane::base64 {

std::string encode(std::string_view bytes);
/// Throws DecodeError.
std::string decode(std::string_view text);

} // namespace corvane::base64
