#pragma once

#include "server/social/Gang.h"

// The gangs that the world brings itself, from assets/world/gangs.json. No call founds one.
namespace corvane::server {

void foundResidentGangs(World& world);

/// The id of the least respected gang that a resident leads; 0 if there is none.
Id humblestResidentGang(World& world);

/// The gang that is looking for a president. If there is none, a few residents get together as one.
Gang leaderlessGang(World& world);

} // namespace corvane::server
