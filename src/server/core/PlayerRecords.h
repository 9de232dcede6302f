#pragma once

#include "server/core/Arguments.h"

#include <vector>

// Players as replies describe them. Areas add their own keys through the hooks of Area.
namespace corvane::server {

class World;
struct Player;

/// What any list may show: id, name, level, gender, comment, isOnline, jail and hospital, and the portraits.
Value playerRow(World& world, const Player& player);

/// {users, page, totalPages} for one page of the given players.
Value playerPage(World& world, const std::vector<Id>& ids, Page page);

/// The row, with what else anyone may know: health, money in hand and the rap sheet.
Value profileRecord(World& world, const Player& player);

/// The whole record that a player gets of their own character.
Value userRecord(World& world, const Player& player);

} // namespace corvane::server
