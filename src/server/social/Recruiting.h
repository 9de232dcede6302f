#pragma once

// How players come into gangs: by an invitation that they accept, or by an application that the gang does.
namespace corvane::server {

class World;
struct Player;

/// Invites a new player to a gang of residents, and to one that has no president and would make them that.
void courtNewcomer(World& world, const Player& player);

/// Has residents answer the applications and invitations that they have had time to think over.
void letResidentsAnswer(World& world);

} // namespace corvane::server
