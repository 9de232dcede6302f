/*
 * Sorts remote methods into reads and actions by name alone, with no state.
 */
#include "game/mobile/CallKinds.h"

#include <algorithm>

namespace corvane {

bool fetchesList(std::string_view method) {
    constexpr std::string_view OTHERS[] = {
        "Mobile.loadUser",   "Mobile.searchUsers",   "Mobile.viewMail",     "Mobile.gangGetPersonalInvites",
        "Mobile.gangInfo",   "Mobile.gangList",      "Surgeon.loadSurgeon", "BlockService.init",
        "BlockService.view", "BlockService.refresh",
    };
    // The prefix admits any method that begins so, while the listed names must match exactly, case
    // included.
    return method.starts_with("Mobile.get") || std::ranges::count(OTHERS, method) > 0;
}

} // namespace corvane
