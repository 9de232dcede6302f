/*
 * Reads gang membership and blocks straight from the tables with each call, and keeps no copy.
 */
#include "server/social/Ties.h"

#include "server/core/World.h"

namespace corvane::server {

Id gangOf(World& world, const Player& player) {
    return world.db.integer("SELECT gang FROM gang_members WHERE player = ?", player.id);
}

// Within a rank the higher level comes first, and the id settles ties, so the order is stable.
std::vector<Id> membersOf(World& world, Id gang) {
    return world.db.integers("SELECT player FROM gang_members JOIN players ON id = player WHERE gang = ? "
                             "ORDER BY rank, level DESC, id",
                             gang);
}

bool hasBlocked(World& world, const Player& player, const Player& other) {
    return world.db.exists("SELECT 1 FROM relations WHERE player = ? AND kind = 'blocked' AND other = ?", player.id,
                           other.id);
}

} // namespace corvane::server
