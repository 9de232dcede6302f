#pragma once

#include "drive/engine/Driver.h"
#include "stress/engine/Audit.h"
#include "stress/engine/Watchdog.h"
#include "support/InterceptingTransport.h"

#include <mutex>

namespace corvane {
class CorvaneApp;
}

namespace corvane::stress {

/// The whole game in a new world, held to everything that must always be true. See README.md.
/// With the same inputs it runs the same way.
class Trial {
public:
    struct Options {
        Settings settings;
        /// Rules on each request, from the first one on.
        std::function<InterceptingTransport::Rule(const HttpRequest&)> network;
    };

    explicit Trial(Options options);
    ~Trial();

    /// Lets the network settle, paints and checks. Throws Fault.
    void check();
    /// Searches the world's file for passwords too, which takes longer.
    void checkWithWorld();
    /// Carries out a driver's command, and checks.
    Driver::Answer run(const std::string& line);
    /// For code that cannot throw: the next check() does.
    void report(const std::string& fault);

    Driver& driver() { return *_driver; }
    /// What lies between the client and the server: scenarios can have it lose or hold a reply.
    InterceptingTransport& network() { return *_network; }
    Stage& stage() { return _driver->application().stage(); }
    CorvaneApp& app();
    bool hasLeft() const;
    const Audit& audit() const { return _audit; }
    void forgetReach() { _audit.reached.clear(); }
    Watchdog& watchdog() { return _watchdog; }

private:
    void prepareClient(Platform& platform);
    void prepareServer(server::ServerOptions& options);
    void hear(std::string_view line);
    void checkOutput();
    void checkFiles(bool withWorld) const;
    void checkCalls();

    const Options _options;
    Watchdog _watchdog;
    Audit _audit;
    std::mutex _mutex; ///< For what the other threads of the server and of Qt report.
    std::vector<std::string> _faults;
    std::string _output;
    TemporaryDirectory _dataDirectory;
    Ref<InterceptingTransport> _network;
    std::optional<Driver> _driver;
};

/// Writes a line of the run's record, which is what tells of a crash where it happened.
void say(const std::string& line);

} // namespace corvane::stress
