#pragma once

#include <string>

// Where the user's files go when no option says otherwise: below the XDG base directories.
namespace corvane {

/// Throws std::runtime_error when the user has no home.
std::string defaultDataDirectory();
/// Empty when the user has written none.
std::string usersSettingsFile();

} // namespace corvane
