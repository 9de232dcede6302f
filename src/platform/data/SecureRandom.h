#pragma once

#include <cstddef>
#include <string>

// Randomness that cannot be guessed, for salts and keys. Safe to use from any thread.
namespace corvane {

std::string randomBytes(std::size_t count);
/// 128 random bits as 32 lower-case hexadecimal digits.
std::string randomToken();

} // namespace corvane
