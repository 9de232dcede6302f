#pragma once

#include "platform/services/Settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvane {
class Rasteriser;
}

namespace corvane::server {

class CallObserver;

double systemTime();
void printError(const std::string& line);

struct ServerOptions {
    /// Where the world's file is kept; made if need be. With none, the world lasts only as long as the server.
    std::string dataDirectory;
    /// 0 picks a free one.
    int port = 0;
    /// Without one, no pictures are served.
    std::shared_ptr<const Rasteriser> rasteriser;
    /// Of these the server reads the pass phrases and the versions that it announces.
    Settings settings;

    /// Seconds since the epoch. Called from the server's threads.
    std::function<double()> clock = systemTime;
    /// Hears of the server's own failures, on the server's threads.
    std::function<void(const std::string& line)> reportError = printError;
    /// Must outlive the server.
    CallObserver* observer = nullptr;
    /// Makes the game's luck repeatable. Keys and salts do not depend on it.
    std::optional<std::uint32_t> diceSeed;
    /// New passwords are hashed with scrypt's N at two to this power: 13 takes 8 MiB.
    int passwordCost = 13;
};

} // namespace corvane::server
