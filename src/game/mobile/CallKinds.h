#pragma once

#include <string_view>

namespace corvane {

/// Whether the method only reads what a screen shows. One that is not named here counts as an action, which may have
/// changed the player's record. Whether a call's failure is told depends not on its method but on who made it: see
/// CallsByItself.
bool fetchesList(std::string_view method);

} // namespace corvane
