#pragma once

#include "server/core/Types.h"

#include <string>

// The random texts by which a call shows whose it is. Only their digests are stored.
namespace corvane::server {

class World;

enum class KeyKind { Session, Block };

/// A player's oldest keys of that kind lapse as new ones are issued. Refuses a banned player.
std::string issueKey(World& world, Id player, KeyKind kind);

/// Refuses an unknown key and a banned player, in the words that send a client back to its login.
Id ownerOfKey(World& world, const std::string& key, KeyKind kind);

} // namespace corvane::server
