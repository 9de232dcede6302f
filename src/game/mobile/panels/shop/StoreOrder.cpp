#include "game/mobile/panels/shop/StoreOrder.h"

#include "platform/data/Text.h"

#include <algorithm>

namespace corvane::store_order {
namespace {

Value::List byTextDescending(const Value& records, std::string_view key) {
    Value::List sorted = records.items();
    std::ranges::stable_sort(sorted, std::greater(), [key](const Value& record) { return record[key].toText(); });
    return sorted;
}

bool firstHas(const Value& records, std::string_view key) {
    return records.size() > 0 && records.items().front()[key].truthy();
}

} // namespace

Value::List donGoods(const Value& goods) {
    return byTextDescending(goods, "buy");
}

Value::List byWillOrName(const Value& records) {
    if (firstHas(records, "will"))
        return sortedByNumber(records, "will");
    Value::List sorted = records.items();
    std::ranges::stable_sort(sorted, {}, [](const Value& record) { return text::toLower(record["name"].toText()); });
    return sorted;
}

Value::List listings(const Value& listings, std::string_view priceKey) {
    return sortedByNumber(Value::list(byTextDescending(listings, "quantity")), priceKey);
}

Value::List rentalOffers(const Value& offers) {
    for (const char* priceKey : {"price", "rent"}) {
        if (firstHas(offers, priceKey))
            return listings(offers, priceKey);
    }
    return offers.items();
}

} // namespace corvane::store_order
