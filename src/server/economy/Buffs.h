#pragma once

#include "server/economy/Items.h"

// For a while after it is used, an item can raise "strength", "defense", "speed" or "luck" by a tenth for each level.
namespace corvane::server {

struct Player;

/// What to multiply that stat or chance by: 1 without a buff, 1.3 with one of level 3.
double buffFactor(World& world, const Player& player, std::string_view kind);

/// Starts the item's buff, or prolongs it if it is running. Refuses while a stronger one of its kind is.
void startBuff(World& world, const Player& player, const Item& item);

/// The running buffs as the user record lists them.
Value buffRecords(World& world, const Player& player);

} // namespace corvane::server
