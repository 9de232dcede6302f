/*
 * Reads prices and bonuses from item and listing records, and builds the record of a tile that
 * offers a listing.
 */
#include "game/mobile/data/ItemRecord.h"

#include "game/shared/WebAddress.h"

#include <cmath>

namespace corvane::item_record {

std::string cashPicture() {
    return webAddress("/images/items/cash.png");
}

std::string diamondPicture() {
    return webAddress("/images/items/diamond-large.png");
}

// A value of 0 counts as not set: a price of 0 beside a rent of 500 gives 500.
Value either(const Value& record, std::string_view key, std::string_view fallback) {
    return record[record[key].truthy() ? key : fallback];
}

Value unitPrice(const Value& listing) {
    return either(listing, "price", "rent");
}

// `id` is the caller's choice; the listing's own id stays reachable under `listingInfo`.
Value forListing(const Value& goods, const Value& listing, const Value& id) {
    return Value::record({{"listingInfo", listing},
                          {"name", goods["name"]},
                          {"image", goods["image"]},
                          {"id", id},
                          {"quantity", listing["quantity"]},
                          {"buy", unitPrice(listing)}});
}

std::string withBonuses(std::string text, const Value& item, std::string (*format)(const Value&)) {
    constexpr std::pair<const char*, const char*> BONUSES[] = {
        {"will", " WILL"}, {"attack", " ATK"}, {"defense", " DEF"}};
    for (const auto& [key, unit] : BONUSES) {
        // Bonuses that are missing, zero or not finite are left out. The test for empty text
        // avoids a leading comma: will 5 and defense 2 give "+5 WILL, +2 DEF".
        if (item[key].truthy() && std::isfinite(item[key].toNumber()))
            text += (text.empty() ? "+" : ", +") + format(item[key]) + unit;
    }
    return text;
}

} // namespace corvane::item_record
