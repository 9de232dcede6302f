#pragma once

#include "server/core/Types.h"

#include <string>

namespace corvane::server {

class World;
struct Player;

/// A mail about to be posted.
struct Letter {
    const Player& from;
    const Player& to;
    std::string text;
    /// When it arrives, which may lie ahead.
    Time time;
    /// Gang mail is a conversation apart from what its writer says in private.
    bool isGangMail = false;

    /// Gives each side its copy. Residents keep none.
    void post(World& world) const;
};

Int unreadMail(World& world, const Player& player);

} // namespace corvane::server
