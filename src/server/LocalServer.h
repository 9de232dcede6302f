#pragma once

#include "server/ServerOptions.h"

#include <memory>
#include <string>

namespace corvane::server {

/// The game server, answering HTTP on loopback from threads of its own for as long as this object lives.
class LocalServer {
public:
    /// Throws std::runtime_error, with one line for the player, if the world's file or the port cannot be used.
    explicit LocalServer(ServerOptions options);
    /// Returns at once, whatever connections are open.
    ~LocalServer();

    /// As in "http://127.0.0.1:40123", with no slash at the end.
    std::string baseUrl() const;

private:
    class Site;
    std::unique_ptr<Site> _site;
};

} // namespace corvane::server
