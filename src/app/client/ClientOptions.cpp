/*
 * Ties the client's options to the fields of a ClientOptions and merges them with a settings file.
 * The callbacks that addTo() registers write through `this`, so the object must stay where it is
 * until the command line has been parsed; settings() gives the final result after that.
 */
#include "app/client/ClientOptions.h"

#include "app/common/CommandLine.h"
#include "platform/services/SettingsFile.h"

namespace corvane {

void ClientOptions::addTo(CommandLine& commandLine) {
    commandLine.addOption("--server", "URL", "play on this server instead of a local one",
                          [this](const std::string& value) { server = checkedServerAddress(value); });
    commandLine.addOption("--data-dir", "DIR", "keep the remembered login and the local world here",
                          [this](const std::string& value) { dataDirectory = value; });
    commandLine.addOption("--settings", "FILE", "read these settings (see corvane.ini.example)",
                          [this](const std::string& value) { settingsFile = value; });
    commandLine.addSwitch("--verbose", "write diagnostic lines to standard error", verbose);
}

Settings ClientOptions::settings() const {
    Settings chosen = settingsFile.empty() ? Settings() : readSettingsFile(settingsFile);
    // Applied after the file, so --server wins; without it the address from the file stands.
    if (!server.empty())
        chosen.serverAddress = server;
    return chosen;
}

} // namespace corvane
