/*
 * Converts between doubles, integers and text with defined results for NaN, infinity and values
 * out of range. Text passes from textToNumber(), which takes off blanks and one sign, through
 * parseUnsigned(), which picks the notation, to parse(). The integer conversions all go through
 * wholePart() first, so their casts never meet NaN or infinity.
 */
#include "platform/data/Number.h"

#include "platform/data/Text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace corvane {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

std::string format(double number, std::chars_format notation) {
    std::array<char, 40> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, notation).ptr};
}

/// `digits` is a number that no double can hold: is it too large, or too close to zero?
double beyondRange(std::string_view digits) {
    // So "1e-400" becomes 0 and "1e400" infinity.
    const bool tiny = text::contains(digits, "e-") || text::contains(digits, "E-") || digits.starts_with("0.");
    return tiny ? 0 : INFINITE;
}

/// Reads all of `digits`, which may hold only the `allowed` characters and no sign in front.
double parse(std::string_view digits, std::string_view allowed, std::chars_format notation) {
    // textToNumber() has already taken a sign, so "--5" must fail here. The allowed characters
    // also keep out the "inf" and "nan" that from_chars would accept.
    if (digits.empty() || digits.front() == '-' || digits.find_first_not_of(allowed) != digits.npos)
        return NOT_A_NUMBER;
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, notation);
    // With no number at the front, `end` stays at the start, so past this check the only possible
    // error is the range.
    if (end != digits.data() + digits.size())
        return NOT_A_NUMBER;
    return error == std::errc::result_out_of_range ? beyondRange(digits) : number;
}

double parseUnsigned(std::string_view digits) {
    if (digits == "Infinity")
        return INFINITE;
    if (digits.starts_with("0x") || digits.starts_with("0X"))
        return parse(digits.substr(2), "0123456789abcdefABCDEF", std::chars_format::hex);
    return parse(digits, "0123456789.eE+-", std::chars_format::general);
}

} // namespace

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

std::uint32_t toUint32(double number) {
    // fmod keeps the sign and leaves less than 2^32, which fits the signed 64 bits; the last cast
    // then wraps. Thus -1 gives 4294967295, and 2^32 + 5 gives 5.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(wholePart(number), 0x1p32)));
}

std::int64_t toInt64(double number) {
    return static_cast<std::int64_t>(std::fmin(std::fmax(wholePart(number), -MAX_EXACT_INTEGER), MAX_EXACT_INTEGER));
}

double wholePart(double number) {
    // Adding zero turns -0 into 0.
    return std::isfinite(number) ? std::trunc(number) + 0.0 : 0.0;
}

double roundHalfUp(double number) {
    // Adding 0.5 first would itself round, for odd numbers above 2^52.
    const double below = std::floor(number);
    // For NaN and infinity the difference is NaN, the comparison fails and `below` returns them
    // unchanged.
    return number - below >= 0.5 ? below + 1 : below;
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";
    if (std::abs(number) >= 1e-6 && std::abs(number) < 1e21)
        return format(number, std::chars_format::fixed);
    // to_chars writes at least two exponent digits, so 1e-7 arrives as "1e-07" and leaves as
    // "1e-7".
    return text::replaceAll(format(number, std::chars_format::scientific), "e-0", "e-");
}

double textToNumber(std::string_view text) {
    const std::string trimmed = text::trim(text);
    if (trimmed.empty())
        return 0;
    const bool negative = trimmed.front() == '-';
    const bool hasSign = negative || trimmed.front() == '+';
    const double magnitude = parseUnsigned(std::string_view(trimmed).substr(hasSign ? 1 : 0));
    return negative ? -magnitude : magnitude;
}

// A bare `<` would make NaN equivalent to every number, which is no valid order for a sort.
bool numberBefore(double a, double b) {
    return std::isnan(b) ? !std::isnan(a) : a < b;
}

} // namespace corvane
