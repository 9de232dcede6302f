#pragma once

#include <string>

namespace corvane::server {

struct WorldState;

/// The path of the world's file in `dataDirectory`, which is made if need be; for none, SQLite's name for no file.
std::string prepareWorldFile(const std::string& dataDirectory);

/// Checks the file, then brings every area's tables up to date and seeds the areas that are new to it. A file that is
/// damaged, foreign or from a newer version throws std::runtime_error, and is left as it was.
void openWorld(WorldState& state);

} // namespace corvane::server
