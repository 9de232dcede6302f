#pragma once

#include "server/economy/Items.h"

namespace corvane::server {

struct Player;

/// Uses up one of the player's usables and tells what came of it. Refuses if it would do nothing for them,
/// or if they have had something for their nerve or their turns too lately.
std::string consume(World& world, Player& player, const Item& item);

} // namespace corvane::server
