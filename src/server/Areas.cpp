/*
 * Builds a fresh list of the server's areas on each call; accounts comes first, so its welcome
 * hook precedes the others.
 */
#include "server/Areas.h"

namespace corvane::server {

std::vector<Area> allAreas() {
    std::vector<Area> areas;
    areas.push_back(accountsArea());
    areas.push_back(residentsArea());
    areas.push_back(surgeonArea());
    areas.push_back(economyArea());
    areas.push_back(blockArea());
    areas.push_back(actionsArea());
    areas.push_back(socialArea());
    areas.push_back(mailArea());
    return areas;
}

} // namespace corvane::server
