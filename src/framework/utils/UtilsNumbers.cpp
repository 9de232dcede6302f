// The number and money texts of Utils.

#include "framework/utils/Utils.h"

#include <array>
#include <cmath>

namespace corvane {
namespace {

// Counts characters of the number's text, so a minus sign or a decimal point counts too.
constexpr std::size_t LONGEST_UNSHORTENED = 6;
constexpr std::array<std::string_view, 6> SUFFIXES{"", "k", "mil", "bil", "tril", "quad"};

/// What is not all digits, such as "1e+21" or "Infinity", stays as it is.
std::string groupDigits(double whole) {
    std::string digits = numberToText(whole);
    // Works from the right, so that the positions still to come do not move: "1234567" becomes
    // "1234,567" and then "1,234,567".
    if (digits.find_first_not_of("0123456789") == std::string::npos)
        for (std::size_t end = digits.size(); end > 3; end -= 3)
            digits.insert(end - 3, ",");
    return digits;
}

std::string signOf(double number) {
    return number < 0 ? "-" : "";
}

std::size_t thousandsIn(double number) {
    std::size_t count = 0;
    // 2590000 goes to 2590 and then to 2, which makes two steps and the suffix "mil". The second
    // condition keeps the result a valid index into SUFFIXES, so larger numbers stay at "quad".
    for (; numberToText(number).size() > 3 && count + 1 < SUFFIXES.size(); ++count)
        number = wholePart(number / 1000);
    return count;
}

std::string_view ordinalSuffix(double number) {
    const double lastTwo = std::fmod(std::abs(number), 100);
    // The numbers from 11 to 19 take "th" whatever their last digit: 112 gives "th", but 122 gives
    // "nd".
    const double last = lastTwo > 10 && lastTwo < 20 ? 0 : std::fmod(lastTwo, 10);
    return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

} // namespace

std::string Utils::formatCommas(const Value& number) {
    const double value = number.toNumber();
    // The sign is set apart because groupDigits() leaves a text with a minus ungrouped. Halves
    // therefore round away from zero: -1234.5 becomes "-1,235".
    return signOf(value) + groupDigits(roundHalfUp(std::abs(value)));
}

std::string Utils::formatShortNumber(const Value& number, int /*maxPlace*/, int decimalPlace, int suffixLength) {
    const double value = number.toNumber();
    // Infinity and NaN must not reach the division below, and groupDigits() passes their text
    // through.
    if (!std::isfinite(value) || numberToText(value).size() <= LONGEST_UNSHORTENED)
        return formatCommas(value);
    const std::size_t thousands = thousandsIn(value);
    std::string text = numberToText(roundToDecimal(value / std::pow(1000, thousands), decimalPlace));
    if (suffixLength > 4)
        text += ' ';
    // A length of 1 turns "2.59 mil" into "2.59m". A negative length counts as 0, since as an
    // unsigned size it would be huge and keep the whole suffix.
    return text.append(SUFFIXES[thousands].substr(0, std::max(suffixLength, 0)));
}

std::string Utils::formatCurrency(const Value& number) {
    const double value = number.toNumber();
    const double whole = std::floor(std::abs(value));
    const double cents = wholePart(roundHalfUp((std::abs(value) - whole) * 100));
    // Cents can round up to a full unit: 1.999 has 99.9 cents, which round to 100, so the text is
    // "$2.00" and not "$1.100".
    const bool carries = cents == 100;
    return signOf(value) + "$" + groupDigits(carries ? whole + 1 : whole) + "." + leadingZeros(carries ? 0 : cents);
}

std::string Utils::addOrdinalToNumber(double number, bool commaSeparated) {
    return (commaSeparated ? formatCommas(number) : numberToText(number)).append(ordinalSuffix(number));
}

double Utils::roundToDecimal(double number, int decimalPlace) {
    const double power = std::pow(10, decimalPlace);
    return roundHalfUp(number * power) / power;
}

std::string Utils::leadingZeros(double number, std::size_t minLength) {
    std::string text = numberToText(number);
    return text.size() < minLength ? text.insert(0, minLength - text.size(), '0') : text;
}

} // namespace corvane
