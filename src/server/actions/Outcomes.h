#pragma once

#include "server/core/Types.h"

#include <string>

// What crimes, scavenging and jail breaks can end in. Each function gives the words to append to the story.

namespace corvane::server {

class World;
struct Player;

/// The empty text, unless the player has risen a level.
std::string gainExperience(World& world, Player& player, Int points);

std::string sendToJail(World& world, Player& player, Time length, const std::string& reason);
std::string sendToHospital(World& world, Player& player, Time length, const std::string& reason);

} // namespace corvane::server
