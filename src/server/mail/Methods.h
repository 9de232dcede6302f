#pragma once

#include "server/core/Area.h"

#include <vector>

namespace corvane::server {

// Each is defined in the file of its subject.
std::vector<Method> conversationMethods();
std::vector<Method> eventMethods();
std::vector<Method> shoutMethods();

} // namespace corvane::server
