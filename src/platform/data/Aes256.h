#pragma once

#include <array>
#include <cstdint>

namespace corvane::aes256 {

using Key = std::array<std::uint8_t, 32>;
using Block = std::array<std::uint8_t, 16>;

/// The cipher of FIPS-197 on a single block.
Block encryptBlock(const Key& key, const Block& block);

} // namespace corvane::aes256
