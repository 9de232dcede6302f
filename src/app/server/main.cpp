// corvane-server: the local game server on its own, so that several clients can share a world.

#include "app/common/CommandLine.h"
#include "app/common/UserDirectories.h"
#include "platform/data/Number.h"
#include "platform/qt/raster/SvgRasteriser.h"
#include "platform/services/SettingsFile.h"
#include "server/LocalServer.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

using namespace corvane;

namespace {

int parsePort(const std::string& text) {
    // Printing the number back must give the same text, which rejects spellings such as "080" or
    // "80x" whatever the conversion makes of them.
    const int port = toInt32(textToNumber(text));
    if (port < 0 || port > UINT16_MAX || std::to_string(port) != text)
        throw std::runtime_error("must be a number from 0 to 65535");
    return port;
}

int serveUntilInterrupted(const server::ServerOptions& options) {
    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so those started from here on leave both signals to sigwait()
    // as well.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::LocalServer server(options);
    // With port 0 this is how a caller learns which port was picked. Standard output to a pipe is
    // buffered, so without the flush the line would stay here while sigwait() blocks.
    std::puts(server.baseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    // sigwait() returns 0 once a signal has arrived, which becomes the exit code. Returning
    // normally also runs the server's destructor, which the signals' default action would skip.
    return sigwait(&signals, &received);
}

} // namespace

int main(int argumentCount, char** arguments) {
    server::ServerOptions options{.rasteriser = std::make_shared<SvgRasteriser>()};
    // The user's own file is just the default; --settings replaces it.
    std::string settingsFile = usersSettingsFile();

    CommandLine commandLine("corvane-server", "Serves a world on loopback, and prints its address as the first line.");
    commandLine.addOption("--port", "N", "listen on this port; 0, the default, picks a free one",
                          [&](const std::string& value) { options.port = parsePort(value); });
    commandLine.addOption("--data-dir", "DIR", "keep the world here",
                          [&](const std::string& value) { options.dataDirectory = value; });
    commandLine.addOption("--settings", "FILE", "read the pass phrases and versions (see corvane.ini.example)",
                          [&](const std::string& value) { settingsFile = value; });

    // Defaults are filled in after parsing, so a missing home is an error only without --data-dir.
    return commandLine.run(argumentCount, arguments, [&] {
        if (options.dataDirectory.empty())
            options.dataDirectory = defaultDataDirectory();
        // Read here instead of in the option's callback, so if --settings is repeated only the
        // last file is opened.
        if (!settingsFile.empty())
            options.settings = readSettingsFile(settingsFile);
        return serveUntilInterrupted(options);
    });
}
