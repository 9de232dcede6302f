#pragma once

#include <string_view>

namespace corvane {

/// Whether the method only reads what a screen shows. One that is not named here counts as an action, which may have
/// changed the player's record.
bool fetchesList(std::string_view method);

/// The calls that screens make by themselves: on a timer, to try again, or to see whether the player's record has
/// changed. Such a call fails silently and holds no overlay, unless the overlay was raised for it.
bool isScreensOwnCall(std::string_view method);

} // namespace corvane
