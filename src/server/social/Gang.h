#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

#include <optional>
#include <string>

namespace corvane::server {

class World;
struct Player;

/// A smaller number is a higher place. A gang has at most one president and one vice president, its officers.
enum Rank : int { NO_RANK = 0, PRESIDENT = 1, VICE_PRESIDENT = 2, MEMBER = 3 };

Rank rankOf(World& world, const Player& player);
bool isOfficer(World& world, const Player& player);

/// A row of `gangs`, and the changes that can be made to it. It checks nobody's right to make them.
class Gang {
public:
    /// Refuses if there is no such gang.
    Gang(World& world, Id id);
    /// None for a player without a gang.
    static std::optional<Gang> of(World& world, const Player& player);
    /// Refuses for a player without a gang.
    static Gang requireOf(World& world, const Player& player);
    /// A gang without members, from a record like those of assets/world/gangs.json.
    static Gang found(World& world, const Value& entry);

    Id id() const { return _row["id"].toInt64(); }
    std::string name() const { return _row["name"].toText(); }
    /// Null while the post is vacant.
    Player* officer(Rank rank) const;
    bool isAtWarWith(const Gang& other) const;
    /// All that its profile shows.
    Value record() const;

    /// Also settles whatever the player has asked of any gang, and this gang of the player.
    void add(const Player& player, Rank rank) const;
    void setRank(const Player& member, Rank rank) const;
    /// The next in line takes a president's place. With its last member the gang is gone.
    void remove(const Player& member) const;
    void dissolve() const;

    void addRespect(Int points) const;
    /// Writes into the gang's own feed of events.
    void addEvent(const std::string& text, Time age = 0) const;
    /// Writes into the feeds of the officers.
    void tellOfficers(const std::string& text) const;

private:
    Value memberRecords() const;
    Value eventRecords() const;

    World& _world;
    Value _row;
};

} // namespace corvane::server
