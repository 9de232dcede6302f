#pragma once

#include "server/core/Area.h"

// The calls that the economy answers. Each list is defined in the file of its name.
namespace corvane::server {

std::vector<Method> bankMethods();
std::vector<Method> inventoryMethods();
std::vector<Method> marketMethods();
std::vector<Method> realtorMethods();
std::vector<Method> storeMethods();

} // namespace corvane::server
