#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Conversions of numbers, each defined for NaN and infinity. Nothing else casts a double to an integer.
namespace corvane {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// 2^53 - 1: up to here a double holds every whole number exactly.
inline constexpr double MAX_EXACT_INTEGER = 9007199254740991.0;

/// Cuts toward zero and wraps modulo 2^32; NaN and infinity give 0. For ids and counts, never for amounts.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

/// Cuts toward zero and stops at ±MAX_EXACT_INTEGER; NaN and infinity give 0.
std::int64_t toInt64(double number);

/// Cuts toward zero without wrapping; NaN and infinity give 0. For money and quantities.
double wholePart(double number);

/// floor(number + 0.5), so 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double number);

/// The shortest decimal form that reads back the same: "12", "0.5", "1e+21", "NaN", "-Infinity".
std::string numberToText(double number);

/// Decimal or 0x notation between blanks. The empty text is 0, anything else NaN.
double textToNumber(std::string_view text);

/// A strict weak order for sorting by a server's key: ascending, with NaN last.
bool numberBefore(double a, double b);

} // namespace corvane
