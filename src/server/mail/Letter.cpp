/*
 * Stores a letter as one row for each side that is no resident, and counts the unread rows that
 * have already arrived.
 */
#include "server/mail/Letter.h"

#include "server/core/World.h"

namespace corvane::server {

void Letter::post(World& world) const {
    const auto file = [&](const Player& owner, const Player& other) {
        if (!owner.isResident)
            world.db.run(
                "INSERT INTO mail (owner, other, is_gang, sender, time, text, unread) VALUES (?, ?, ?, ?, ?, ?, ?)",
                owner.id, other.id, isGangMail, from.id, time, text, owner.id != from.id);
    };
    file(from, to);
    // A letter to oneself is filed once, and as read, because its owner is also its sender.
    if (to.id != from.id)
        file(to, from);
}

Int unreadMail(World& world, const Player& player) {
    return world.db.integer("SELECT count(*) FROM mail WHERE owner = ? AND unread AND time <= ?", player.id, world.now);
}

} // namespace corvane::server
