#pragma once

#include "platform/data/Value.h"

/// The orders of the stores' lists. Some compare numbers as text, so that 9 counts as more than 10.
namespace corvane::store_order {

/// By `buy` as text, descending.
Value::List donGoods(const Value& goods);
/// By `will` when the first record has it, else by `name` in any case.
Value::List byWillOrName(const Value& records);
/// Cheapest first by the number under `priceKey`; at one price by `quantity` as text, descending.
Value::List listings(const Value& listings, std::string_view priceKey);
/// As listings(), by `price` or else `rent`, whichever the first offer has. With neither, as they were sent.
Value::List rentalOffers(const Value& offers);

} // namespace corvane::store_order
