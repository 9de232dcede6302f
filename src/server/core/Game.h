#pragma once

#include "platform/data/Remoting.h"
#include "server/core/Call.h"

#include <map>
#include <mutex>

namespace corvane::server {

/// The server without its HTTP: it answers calls, one transaction each. Safe to use from any thread.
class Game {
public:
    /// Throws std::runtime_error, with one line for the player, if the world's file cannot be used.
    Game(const ServerOptions& options, std::vector<Area> areas, std::string baseUrl);

    remoting::Reply answer(const remoting::Request& request);

    /// What to draw for a path such as "/images/items/crowbar.png". Paths are looked up, never opened.
    std::optional<Drawing> drawing(std::string_view urlPath);

    /// Runs `work` as a transaction of its own.
    void transact(const std::function<void(World&)>& work);

private:
    struct Route {
        const Method* method;
        Value key;
        Handler::Arguments arguments;
    };
    struct Outcome {
        std::string replyName;
        Time time;
        bool succeeded = true;
        Value errors;
        Value params;
    };

    remoting::Reply replyTo(const remoting::Request& request);
    std::optional<Route> findRoute(const remoting::Request& request) const;
    Outcome perform(const Route& route);
    Outcome performOrApologise(const Route& route);
    static void signIn(Call& call, const Route& route);
    static Value runHandler(Call& call, const Route& route);
    std::optional<Drawing> computeDrawing(const PictureRoute& route, std::string_view path);

    std::mutex _mutex;
    std::unique_ptr<WorldState> _state;
    std::map<std::string_view, const Method*> _methods;
};

} // namespace corvane::server
