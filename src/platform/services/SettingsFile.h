#pragma once

#include "platform/services/Settings.h"

#include <string_view>

// Everything here throws std::runtime_error, with one line for the user, for what it cannot accept.
namespace corvane {

/// Reads the INI form of corvane.ini.example over the defaults. `source` names the text in errors.
Settings parseSettings(std::string_view ini, std::string_view source);
Settings readSettingsFile(const std::string& path);

/// The address as Settings::serverAddress holds it.
std::string checkedServerAddress(std::string_view address);

} // namespace corvane
