#pragma once

#include "server/core/Area.h"

// The calls that this area answers, and its hooks. Each is defined in the file of its subject.

namespace corvane::server {

std::vector<Method> crimeMethods();
std::vector<Method> educationMethods();
std::vector<Method> gymMethods();
std::vector<Method> jailMethods();
std::vector<Method> jobMethods();
std::vector<Method> scavengingMethods();
std::vector<Method> travelMethods();

/// Hands out the rewards of a course whose time is up.
void graduate(World& world, Player& player);
/// Pays for every payday since the last one that was paid.
void payWages(World& world, Player& player);

/// Adds the name of the player's city to their profile.
void addLocation(World& world, const Player& player, const Value& profile);

// These add keys to the user record.
void addCurrentCourse(World& world, const Player& player, const Value& user);
void addEmployment(World& world, const Player& player, const Value& user);

} // namespace corvane::server
