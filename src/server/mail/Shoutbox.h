#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

namespace corvane::server {

class World;
struct Player;

/// The general shoutbox or that of a gang. It keeps only the latest shouts.
class Shoutbox {
public:
    static constexpr Id GENERAL = 0;

    /// Refuses a player who is no member of that gang. Opening a box has the residents catch up on their talk.
    Shoutbox(World& world, const Player& visitor, Id gang);

    void add(Id player, const std::string& text, Time time);
    /// The newest first, as replies describe them.
    Value shouts() const;

private:
    void catchUpOnChatter();
    void sayLine(Int number, Time time);
    Value gangColumn() const { return _gang == GENERAL ? Value(nullptr) : Value(_gang); }

    World& _world;
    const Id _gang;
};

} // namespace corvane::server
