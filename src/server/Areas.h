#pragma once

#include "server/core/Area.h"

#include <vector>

namespace corvane::server {

// Each is defined in the folder of its name.
Area accountsArea();
Area actionsArea();
Area blockArea();
Area economyArea();
Area mailArea();
Area residentsArea();
Area socialArea();
Area surgeonArea();

/// In the order in which their hooks run: an area comes after those whose tables it uses.
std::vector<Area> allAreas();

} // namespace corvane::server
