#pragma once

#include "server/ServerOptions.h"
#include "server/core/Area.h"
#include "server/core/Dice.h"
#include "server/core/Players.h"
#include "server/core/Refusal.h"

namespace corvane::server {

/// What lasts from one transaction to the next.
struct WorldState {
    ServerOptions options;
    std::vector<Area> areas;
    std::string baseUrl;
    Database db;
    Dice dice;
};

/// The world during one transaction, in which the time stands still. Without commit(), nothing is kept.
class World {
public:
    explicit World(WorldState& state);
    World(const World&) = delete;
    ~World();

    const ServerOptions& options;
    const std::vector<Area>& areas;
    Database& db;
    Dice& dice;
    const Time now;
    Players players;

    /// The address of a picture in this run: "items/crowbar" gives "http://…/images/items/crowbar.png". Never store it.
    std::string pictureUrl(std::string_view path) const;

    /// Writes into a player's feed of events. Residents have none.
    void addEvent(const Player& player, const std::string& text);
    /// Raises the level as often as is due, and tells whether it did.
    bool awardExperience(Player& player, Int points);
    /// Starts a stay in `&Player::jail` or `&Player::hospital`, and tells how long it is once the areas have cut it.
    Time confine(Player& player, Stay Player::*place, Time length, const std::string& reason);

    /// Calls one hook of every area that has it.
    template <class Hook>
    void runHooks(Hook Area::*hook, auto&&... arguments) {
        for (const Area& area : areas)
            if (area.*hook)
                (area.*hook)(*this, arguments...);
    }

    void commit();

private:
    const std::string& _baseUrl;
};

} // namespace corvane::server
