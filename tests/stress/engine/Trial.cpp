/*
 * Runs the client and its local server under one driver, with hooks on both sides that collect
 * evidence, and examines it after each command. Log lines gather in _output and faults in _faults,
 * both behind one mutex. check() lets the game settle and paint, moves the audit's faults into the
 * same list, and then throws for the first thing that is wrong. The client's hook fits a new chain
 * of transports each time it is called, carrying over whether the server is down.
 */
#include "stress/engine/Trial.h"

#include "framework/utils/AMFLoader.h"
#include "framework/utils/Utils.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/LoadingOverlay.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Deflate.h"
#include "platform/data/Text.h"
#include "platform/services/Lifecycle.h"
#include "server/ServerOptions.h"
#include "stress/engine/Fault.h"
#include "stress/engine/RememberingRasteriser.h"
#include "stress/engine/SerialTransport.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace corvane::stress {
namespace {

/// 1 March 2030, 12:00 UTC.
constexpr double FIRST_DATE = 1'898'596'800'000;
constexpr int CHEAP_PASSWORD_COST = 4;

/// Qt's message handler cannot be given an object.
std::function<void(std::string_view)> hearQt;

/// The client compresses some of its files.
std::string contentOf(const std::filesystem::path& file) {
    std::string bytes = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    // Nothing tells beforehand which files are compressed, so inflating is tried on each. A
    // DecodeError means plain bytes, which are searched as they are.
    try {
        return inflateRaw(bytes);
    } catch (const DecodeError&) {
        return bytes;
    }
}

} // namespace

void say(const std::string& line) {
    // std::endl flushes, so the lines written before a crash are not lost in a buffer.
    std::cout << line << std::endl;
}

Trial::Trial(Options options) : _options(std::move(options)) {
    Utils::seedRandom(1);
    // Set before the handler is installed, because calling an empty std::function throws. It is
    // shared by the whole process, so two trials cannot live side by side.
    hearQt = [this](std::string_view line) { hear(line); };
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // What is not printed here is still heard, and so is searched for secrets like the rest.
        if (type != QtDebugMsg && !message.startsWith("QStandardPaths"))
            say("    Qt: " + message.toStdString());
        hearQt(message.toStdString());
    });
    _driver.emplace(Driver::Options{
        .setup = {.settings = _options.settings,
                  .dataDirectory = _dataDirectory.path(),
                  .prepareServer = [this](server::ServerOptions& server) { prepareServer(server); }},
        .prepare = [this](Platform& platform) { prepareClient(platform); },
        .date = FIRST_DATE,
    });
}

Trial::~Trial() {
    // The driver goes first, while the handler and the members that its hooks refer to still
    // exist. The handler must go next, since hearQt holds a pointer to this trial.
    _driver.reset();
    qInstallMessageHandler(nullptr);
}

void Trial::prepareClient(Platform& platform) {
    _audit.forgetRequestIds();
    platform.log = [this](std::string_view line) { hear(line); };
    // A request meets the network's rules first, and the calls that pass them are then sent one at
    // a time.
    auto network = create<InterceptingTransport>(create<SerialTransport>(platform.http));
    network->otherwise = _options.network;
    // A server that is down stays down while the client starts again.
    network->offline = _network && _network->offline;
    // Copied before the move below, which leaves `network` empty.
    _network = network;
    platform.http = std::move(network);
}

void Trial::prepareServer(server::ServerOptions& options) {
    // The server gets a pointer to a member, so the trial has to outlive it.
    options.observer = &_audit;
    options.rasteriser = std::make_shared<RememberingRasteriser>(options.rasteriser);
    options.passwordCost = CHEAP_PASSWORD_COST;
    options.reportError = [this](const std::string& line) { report("on the server, " + line); };
}

// Searched for anew at each use, so that no reference is kept to an app that a restart has
// replaced.
CorvaneApp& Trial::app() {
    for (const auto& child : stage().children())
        if (auto* app = dynamic_cast<CorvaneApp*>(child.get()))
            return *app;
    throw Fault("the game is not on the stage");
}

bool Trial::hasLeft() const {
    return Platform::current().lifecycle->exited();
}

void Trial::hear(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    _output.append(line) += '\n';
}

void Trial::report(const std::string& fault) {
    const std::scoped_lock lock(_mutex);
    _faults.push_back(fault);
}

Driver::Answer Trial::run(const std::string& line) {
    Driver::Answer answer = _driver->run(line);
    check();
    return answer;
}

void Trial::check() {
    _driver->settle();
    _driver->display().paint();
    // Fed after settling and painting, so that their time counts towards the step that caused
    // them.
    _watchdog.feed();
    insist(!_driver->application().hasLocalServer() || !_driver->application().network().busy(), "the server hangs");
    // Taken out as they are read, so each is reported once. checkOutput() below is what throws
    // them.
    for (const std::string& fault : std::exchange(_audit.faults, {}))
        report(fault);
    checkOutput();
    checkFiles(false);
    // Once the game has exited, its loader and overlay are no longer examined.
    if (!hasLeft())
        checkCalls();
}

void Trial::checkOutput() {
    const std::scoped_lock lock(_mutex);
    if (!_faults.empty())
        throw Fault(std::exchange(_faults, {}).front());
    // Emptied as it is taken, so each check searches just the lines that came since the last one.
    const std::string output = std::exchange(_output, {});
    insist(!text::contains(output, PASSWORD), "a password is in the diagnostic output:\n" + output);
    for (const std::string& secret : _audit.secrets)
        if (text::contains(output, secret))
            throw Fault("the secret " + secret + " is in the diagnostic output:\n" + output);
}

void Trial::checkCalls() {
    const AMFLoader& loader = *app().amfLoader;
    const auto pending = loader.awaitedCalls();
    const View* standingBy = app().loadingOverlay().standingBy();
    // The overlay may be up for either of two reasons: a call is pending, or it stands by for a
    // screen.
    insist(!pending.empty() || !app().isLoading() || standingBy, "the overlay is up though no call is pending");
    insist(!standingBy || standingBy == app().activeView().get(),
           "the overlay stands by for a screen that is not shown");
    for (const auto& call : pending)
        insist(Clock::current().date() - call->requestTime <= loader.timeout() + 1, call->method + " never ends");
}

void Trial::checkFiles(bool withWorld) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_dataDirectory.path())) {
        const std::string name = entry.path().filename();
        // The prefix also covers the files that SQLite keeps beside a database, such as
        // "world.sqlite-wal".
        if (entry.is_regular_file() && (withWorld || !name.starts_with("world.sqlite")))
            insist(!text::contains(contentOf(entry), PASSWORD), "a password is in " + name);
    }
}

void Trial::checkWithWorld() {
    check();
    checkFiles(true);
}

} // namespace corvane::stress
