/*
 * Works out the user's data directory and settings file from the environment, both under "corvane"
 * in a base directory. Without a base the first throws, while the second just returns an empty
 * string.
 */
#include "app/common/UserDirectories.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace corvane {
namespace {

/// Empty when neither the variable nor HOME is an absolute path.
std::string baseDirectory(const char* variable, const char* belowHome) {
    const auto isAbsolute = [](const char* path) { return path && path[0] == '/'; };
    // A relative value counts as unset: with XDG_DATA_HOME=data the search goes on to HOME.
    if (const char* chosen = std::getenv(variable); isAbsolute(chosen))
        return chosen;
    const char* home = std::getenv("HOME");
    return isAbsolute(home) ? std::string(home) + belowHome : std::string();
}

} // namespace

std::string defaultDataDirectory() {
    const std::string base = baseDirectory("XDG_DATA_HOME", "/.local/share");
    if (base.empty())
        throw std::runtime_error("there is no home directory; name a directory with --data-dir");
    return base + "/corvane";
}

std::string usersSettingsFile() {
    const std::string base = baseDirectory("XDG_CONFIG_HOME", "/.config");
    const std::string path = base + "/corvane/corvane.ini";
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so a path that cannot be examined
    // counts as no file.
    return !base.empty() && std::filesystem::exists(path, ignored) ? path : std::string();
}

} // namespace corvane
