#pragma once

#include "platform/data/Value.h"
#include "server/core/Types.h"

#include <array>
#include <string_view>

// What buildings cost and make. Cash is the player's own, and the others are the goods that the market trades.
namespace corvane::server {

class World;
struct Player;

struct Resource {
    Id id;
    std::string_view key; ///< Names it in a plan's cost, and names its picture.
    std::string_view name;
};

/// The client knows these by their ids. It shows them in this order, and has a player's cash on screen as it is.
inline constexpr std::array<Resource, 5> RESOURCES{{
    {1, "lumber", "Lumber"},
    {2, "steel", "Steel"},
    {3, "glass", "Glass"},
    {4, "bricks", "Bricks"},
    {5, "cash", "Cash"},
}};

/// Null if there is none.
const Resource* findResource(std::string_view key);

void giveResource(World& world, Player& player, const Resource& resource, Int amount);
/// Refuses if the player has too little.
void takeResource(World& world, Player& player, const Resource& resource, Int amount);

/// Every resource, with how much of it the player has.
Value resourceRecords(World& world, const Player& player);

} // namespace corvane::server
