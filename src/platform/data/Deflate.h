#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Raw DEFLATE (RFC 1951): no zlib or gzip wrapper.
namespace corvane {

std::string deflateRaw(std::string_view bytes);

/// Throws DecodeError unless `compressed` is exactly one stream that gives at most `limit` bytes.
std::string inflateRaw(std::string_view compressed, std::size_t limit = 16 << 20);

} // namespace corvane
