#pragma once

#include "server/core/Types.h"

#include <vector>

// What the residents write to players. Their words are in assets/world/mail.json.
namespace corvane::server {

class World;
struct Player;

void writeToNewcomer(World& world, Player& player);
/// A player who has joined a gang gets its house rules, once, from the resident who ranks highest in it.
void greetGangMember(World& world, Player& player);
/// The answer arrives a little later, and is the only one to whatever else the player writes until then.
void writeBack(World& world, const Player& resident, const Player& player);

/// The members of a gang who are residents, the highest ranks first.
std::vector<Id> residentsOf(World& world, Id gang);

} // namespace corvane::server
