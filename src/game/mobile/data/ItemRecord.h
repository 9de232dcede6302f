#pragma once

#include "platform/data/Value.h"

/// An item record is a Value with the server's keys: `id`, `name`, `image`, `type`, `quantity`, the prices `buy` and
/// `sell`, the bonuses `will`, `attack` and `defense`, and more. It is shared by reference, so a tile, its events and a
/// form all see the keys that an earlier reader wrote.
///
/// A listing is one offer of the open market or the realtor: `id`, `quantity`, `price` or `rent`, and the seller's
/// `name` and `userid`.
namespace corvane::item_record {

std::string cashPicture();
std::string diamondPicture();

/// The value under `key` when it is set, else the one under `fallback`.
Value either(const Value& record, std::string_view key, std::string_view fallback);
/// What one unit of a listing costs.
Value unitPrice(const Value& listing);
/// The record of a tile that offers `listing`, with the name and picture of `goods`.
Value forListing(const Value& goods, const Value& listing, const Value& id);

/// `text` followed by the item's bonuses, each written by `format`: "Heals, +5 WILL, +2 DEF".
std::string withBonuses(std::string text, const Value& item, std::string (*format)(const Value&));

} // namespace corvane::item_record
