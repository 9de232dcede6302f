#pragma once

#include "platform/services/Settings.h"

namespace corvane {

class CommandLine;

/// The options of every program that runs the client.
struct ClientOptions {
    /// Has the command line fill these in.
    void addTo(CommandLine& commandLine);
    /// The settings file, if there is one, with the options over it. Throws std::runtime_error for a bad one.
    Settings settings() const;

    std::string server;
    std::string dataDirectory;
    std::string settingsFile;
    bool verbose = false;
};

} // namespace corvane
