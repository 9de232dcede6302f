/*
 * Loads the item catalogue once and answers lookups by id, by type and id, or by name from it.
 * Items are handed out as references into a single constant list, so other code can hold on to
 * them and compare their addresses. It also translates between an ItemType and its two texts, and
 * builds the records that describe items in replies.
 */
#include "server/economy/Items.h"

#include "platform/data/Text.h"
#include "server/core/Content.h"
#include "server/core/World.h"

#include <algorithm>
#include <array>

namespace corvane::server {
namespace {

struct TypeNames {
    ItemType type;
    std::string_view one;
    std::string_view category;
};

// The order of the rows becomes the order of allItems(). A new ItemType needs a row here, or
// namesWhere() refuses it and its entries are not loaded.
constexpr std::array<TypeNames, 5> TYPES = {{
    {ItemType::Usable, "usable", "usables"},
    {ItemType::Weapon, "weapon", "weapons"},
    {ItemType::Armor, "armor", "armor"},
    {ItemType::Property, "property", "properties"},
    {ItemType::Resource, "resource", "resources"},
}};

constexpr char NO_SUCH_ITEM[] = "There is no such item.";

template <class Key>
const TypeNames& namesWhere(Key TypeNames::*member, Key key) {
    // The member pointer picks the field to search by, so one table serves lookups by type, by
    // singular and by category.
    const auto found = std::ranges::find(TYPES, key, member);
    require(found != TYPES.end(), "There is no such kind of item.");
    return *found;
}

Item readItem(ItemType type, const Value& entry) {
    const auto whole = [&](std::string_view key) { return entry[key].toInt64(); };
    // A `sell` of 0 counts as given and keeps the vendor from buying. Without the key it is half
    // the price, rounded down: 25 gives 12.
    const Int vendorPrice = entry.has("sell") ? whole("sell") : whole("price") / 2;
    return {
        .id = whole("id"),
        .type = type,
        .name = entry["name"].toText(),
        .picture = entry["picture"].toText(),
        .useText = entry["use_text"].toText(),
        .quip = entry["quip"].toText(),
        .price = whole("price"),
        .diamonds = whole("diamonds"),
        .vendorPrice = vendorPrice,
        .worth = std::max({whole("worth"), 2 * vendorPrice, whole("diamonds") * DIAMOND_WORTH}),
        .attack = whole("attack"),
        .defense = whole("defense"),
        .will = whole("will"),
        .isSnack = entry["snack"].truthy(),
        .isBound = entry["bound"].truthy(),
        .entry = entry,
    };
}

std::vector<Item> readItems() {
    std::vector<Item> items;
    // An entry gets its type from the category it is listed under.
    for (const TypeNames& names : TYPES)
        for (const Value& entry : content("items")[names.category].items())
            items.push_back(readItem(names.type, entry));
    return items;
}

const Item& itemWhere(const auto& matches) {
    const auto found = std::ranges::find_if(allItems(), matches);
    require(found != allItems().end(), NO_SUCH_ITEM);
    return *found;
}

} // namespace

const std::vector<Item>& allItems() {
    // Read on the first call and kept for good. Stock and Lease hold references into this list, so
    // it must not change or move.
    static const std::vector<Item> items = readItems();
    return items;
}

const Item& itemById(Id id) {
    return itemWhere([&](const Item& item) { return item.id == id; });
}

const Item& itemById(ItemType type, Id id) {
    // The right id with the wrong type is refused as if there were no such item, so callers can
    // rely on the type they asked for.
    return itemWhere([&](const Item& item) { return item.id == id && item.type == type; });
}

const Item& itemNamed(std::string_view name) {
    return itemWhere([wanted = text::toLower(name)](const Item& item) { return text::toLower(item.name) == wanted; });
}

std::string_view typeName(ItemType type) {
    return namesWhere(&TypeNames::type, type).one;
}

std::string_view categoryName(ItemType type) {
    return namesWhere(&TypeNames::type, type).category;
}

ItemType typeOfCategory(std::string_view category) {
    return namesWhere(&TypeNames::category, category).type;
}

template <>
ItemType readArgument(const Value& sent) {
    // Key is spelled out because the member is a std::string_view and the argument a std::string,
    // from which it couldn't be deduced.
    return namesWhere<std::string_view>(&TypeNames::one, readArgument<std::string>(sent)).type;
}

Value itemRecord(const World& world, const Item& item) {
    Value record = Value::record({
        {"id", item.id},
        {"type", typeName(item.type)},
        {"name", item.name},
        {"image", world.pictureUrl(item.picture)},
    });
    // Copied from the entry only where the key exists, so a bonus that the file leaves out is
    // missing from the reply rather than 0.
    for (const char* key : {"use_text", "attack", "defense", "will"})
        if (item.entry.has(key))
            record.set(key, item.entry[key]);
    return record;
}

Value itemRecord(const World& world, const Item& item, Int quantity) {
    Value record = itemRecord(world, item);
    record.set("quantity", quantity);
    return record;
}

std::string goodsText(const Item& item, Int quantity) {
    return withCommas(quantity) + "x " + item.name;
}

} // namespace corvane::server
