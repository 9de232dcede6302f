#pragma once

#include "platform/display/Stage.h"
#include "platform/qt/services/NetworkActivity.h"
#include "platform/services/Platform.h"

namespace corvane {

namespace server {
class LocalServer;
struct ServerOptions;
} // namespace server

/// One run of the client: its services, its stage, the local server if it needs one, and the game.
///
/// It needs a QtApplication, a graphics backend and a clock that outlive it. Before launch(), show the stage and
/// replace any service; a transport that wraps `platform().http` sees every call, picture and probe.
class Application {
public:
    struct Setup {
        Settings settings;
        std::string dataDirectory;
        bool verbose = false;
        /// Gives the local server the same luck in every run.
        std::optional<std::uint32_t> diceSeed;
        /// May change the options of the local server before it starts.
        std::function<void(server::ServerOptions&)> prepareServer;
    };

    /// Throws std::runtime_error, with one line for the user, when the data directory or the world in it is unusable.
    explicit Application(const Setup& setup);
    ~Application();

    /// Puts the game on the stage.
    void launch();

    Platform& platform() { return _platform; }
    Stage& stage() { return *_stage; }
    NetworkActivity& network() { return _network; }
    bool hasLocalServer() const { return _server != nullptr; }

private:
    void startLocalServer(const Setup& setup);

    // They end from the bottom up: the game while it has its services, the connections before the server.
    std::unique_ptr<server::LocalServer> _server;
    NetworkActivity _network;
    Platform _platform;
    Ref<Stage> _stage;
};

} // namespace corvane
