#pragma once

#include "server/core/Area.h"

// The calls that this area answers. Each list is defined in the file of its name.

namespace corvane::server {

std::vector<Method> crimeMethods();

} // namespace corvane::server
