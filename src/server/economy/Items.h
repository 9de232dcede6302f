#pragma once

#include "server/core/Arguments.h"

#include <string>
#include <vector>

// The catalogue of everything that can be owned, from assets/world/items.json.
namespace corvane::server {

class World;

enum class ItemType { Usable, Weapon, Armor, Property, Resource };

struct Item {
    Id id = 0; ///< Unique across all types. Lumber is 1, steel 2, glass 3 and bricks 4.
    ItemType type = ItemType::Usable;
    std::string name;
    std::string picture; ///< For World::pictureUrl().
    std::string useText;
    std::string quip; ///< Ends the message when the item is bought or used.

    Int price = 0;       ///< In the general store or at the realtor's; 0 if it is not sold there.
    Int diamonds = 0;    ///< The Don's price; 0 if he doesn't have it.
    Int vendorPrice = 0; ///< 0 if the vendor won't take it.
    Int worth = 0;       ///< What residents think one is worth, in cash.

    Int attack = 0;
    Int defense = 0;
    Int will = 0;

    bool isSnack = false; ///< Offered in the gym.
    bool isBound = false; ///< Can be neither sent nor sold.
    Value entry;          ///< As the file has it.
};

/// What residents think a diamond is worth, in cash.
inline constexpr Int DIAMOND_WORTH = 600;

/// In the order in which shops and inventories show them.
const std::vector<Item>& allItems();

/// These refuse if there is no such item. Names are compared without regard to case, so "lumber" is found.
const Item& itemById(Id id);
const Item& itemById(ItemType type, Id id);
const Item& itemNamed(std::string_view name);

/// As in "weapon".
std::string_view typeName(ItemType type);
/// As in "weapons": the key under which a reply lists that type.
std::string_view categoryName(ItemType type);
/// The reverse of categoryName(); refuses any other text.
ItemType typeOfCategory(std::string_view category);
/// Reads a typeName().
template <>
ItemType readArgument(const Value& sent);

/// The item as every reply describes it: id, type, name, image, and use_text and the bonuses if it has them.
Value itemRecord(const World& world, const Item& item);
/// The same with a quantity.
Value itemRecord(const World& world, const Item& item, Int quantity);

/// As in "1,200x Lumber".
std::string goodsText(const Item& item, Int quantity);

} // namespace corvane::server
