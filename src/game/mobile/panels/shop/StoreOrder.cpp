/*
 * Sorts store records for display; where the key can vary, the first record alone decides it.
 */
#include "game/mobile/panels/shop/StoreOrder.h"

#include "game/shared/Sorting.h"

namespace corvane::store_order {
namespace {

bool firstHas(const Value& records, std::string_view key) {
    // The size is tested first, as front() needs at least one record.
    return records.size() > 0 && records.items().front()[key].truthy();
}

} // namespace

Value::List donGoods(const Value& goods) {
    return sortedByTextDescending(goods, "buy");
}

Value::List byWillOrName(const Value& records) {
    return firstHas(records, "will") ? sortedByNumber(records, "will") : sortedByName(records);
}

Value::List listings(const Value& listings, std::string_view priceKey) {
    // The later sort decides, and the earlier one orders equal prices. Prices 5, 3, 5 with
    // quantities 10, 2, 9 come out as 3, then 5 with 9, then 5 with 10.
    return sortedByNumber(Value::list(sortedByTextDescending(listings, "quantity")), priceKey);
}

Value::List rentalOffers(const Value& offers) {
    for (const char* priceKey : {"price", "rent"}) {
        if (firstHas(offers, priceKey))
            return listings(offers, priceKey);
    }
    return offers.items();
}

} // namespace corvane::store_order
