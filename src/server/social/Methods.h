#pragma once

#include "server/core/Area.h"

// The calls that the social area answers. Each list is defined in the file of its name.
namespace corvane::server {

std::vector<Method> fightMethods();
std::vector<Method> gangMethods();
std::vector<Method> peopleMethods();
std::vector<Method> recruitingMethods();

} // namespace corvane::server
