#pragma once

#include "server/core/Types.h"

#include <vector>

// Who stands how with whom: what other areas may ask of the social one.
namespace corvane::server {

class World;
struct Player;

/// The id of the player's gang; 0 if they are in none.
Id gangOf(World& world, const Player& player);
/// The ids of a gang's members, the highest ranks first.
std::vector<Id> membersOf(World& world, Id gang);

/// Whether `player` has put `other` on their list of blocked players.
bool hasBlocked(World& world, const Player& player, const Player& other);

} // namespace corvane::server
