#pragma once

namespace corvane::server {

class World;

/// Gives every resident the weapon, armor and home that go with their level.
void outfitResidents(World& world);

/// Every few minutes the residents snap up players' bargains and renew their own listings and rental offers, so that
/// the market is alive for someone who plays alone. Between those rounds this does nothing.
void letResidentsTrade(World& world);

} // namespace corvane::server
