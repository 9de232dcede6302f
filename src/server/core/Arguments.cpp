/*
 * Turns the loosely typed values of a request into the types that handlers take, and refuses those
 * that do not fit. Int and Amount share one number reader and differ in the lowest value they
 * accept. Page lifts low numbers to 1 here, while its upper bound has to wait for Page::of(),
 * which is given the list's total.
 */
#include "server/core/Arguments.h"

#include "platform/data/Text.h"
#include "server/core/Refusal.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr std::size_t MAX_TEXT_BYTES = 16 << 10;

Int readWholeNumber(const Value& sent, Int lowest, std::string_view otherwise) {
    const Int number = sent.toInt64();
    require(sent.isNumber() || (sent.isText() && sent.truthy()), otherwise);
    // The Int must equal the number it came from, so 2.5 is refused instead of being rounded.
    require(static_cast<double>(number) == sent.toNumber() && number >= lowest && number <= MAX_AMOUNT, otherwise);
    return number;
}

} // namespace

PageSpan Page::of(Int total, Int size) const {
    // Rounds up, and an empty list still has one page. With 21 items at 10 a page there are 3
    // pages, so page 7 becomes page 3 with offset 20.
    const Int totalPages = std::max<Int>(1, (total + size - 1) / size);
    const Int page = std::clamp<Int>(number, 1, totalPages);
    return {page, totalPages, (page - 1) * size, size};
}

template <>
Value readArgument(const Value& sent) {
    return sent;
}

template <>
bool readArgument(const Value& sent) {
    return sent.truthy();
}

template <>
Int readArgument(const Value& sent) {
    return readWholeNumber(sent, 0, "That is not a valid number.");
}

template <>
std::string readArgument(const Value& sent) {
    require(!sent.identity(), "That is not a valid text.");
    const std::string bytes = sent.toText();
    require(bytes.size() <= MAX_TEXT_BYTES, "That text is too long.");
    return text::encode(text::decode(bytes));
}

template <>
Amount readArgument(const Value& sent) {
    return {readWholeNumber(sent, 1, "That is not a valid amount.")};
}

template <>
Page readArgument(const Value& sent) {
    return {std::max<Int>(1, sent.toInt64())};
}

template <>
Currency readArgument(const Value& sent) {
    require(sent == "cash" || sent == "diamonds", "That is not a currency.");
    return sent == "cash" ? Currency::Cash : Currency::Diamonds;
}

} // namespace corvane::server
