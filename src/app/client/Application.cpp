/*
 * Builds one run of the client on a stage of 480 by 800 and wires its services together. The
 * constructor installs the Qt services first, then settles the server address, starting a local
 * server if the settings name none. launch() adds the Back key listener and the game to the stage
 * and only then starts the lifecycle. The destructor leaves the lifecycle while the members still
 * exist.
 */
#include "app/client/Application.h"

#include "game/mobile/android/CorvaneAndroid.h"
#include "platform/events/Clock.h"
#include "platform/qt/raster/SvgRasteriser.h"
#include "platform/qt/services/QtPlatform.h"
#include "platform/services/Files.h"
#include "platform/services/Lifecycle.h"
#include "server/LocalServer.h"

#include <cstdio>
#include <limits>

namespace corvane {
namespace {

constexpr double STAGE_WIDTH = 480;
constexpr double STAGE_HEIGHT = 800;

void printDiagnostic(std::string_view line) {
    // Servers and players write some of this, and must not get to steer the terminal.
    std::string shown(line);
    // Escape (27) becomes '?', while newline and tab stay. The cast matters where char is signed:
    // bytes of UTF-8 text from 128 up would count as negative and be replaced too.
    for (char& byte : shown)
        if (static_cast<unsigned char>(byte) < ' ' && byte != '\n' && byte != '\t')
            byte = '?';
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void leaveOnBack(Lifecycle& lifecycle, KeyboardEvent& event) {
    if (event.key == Key::Back && !event.isDefaultPrevented())
        lifecycle.exit();
}

} // namespace

Application::Application(const Setup& setup)
    : _platform(setup.settings), _stage(create<Stage>(STAGE_WIDTH, STAGE_HEIGHT)) {
    if (setup.verbose)
        _platform.log = printDiagnostic;
    installQtServices(_platform, setup.dataDirectory, _network);

    Settings& settings = _platform.settings;
    if (settings.serverAddress.empty())
        startLocalServer(setup);
    // Must follow the local server's start, which fills in serverAddress; earlier, the probe would
    // inherit an empty address.
    if (settings.probeAddress.empty())
        settings.probeAddress = settings.serverAddress;
}

Application::~Application() {
    _platform.lifecycle->exit();
}

void Application::startLocalServer(const Setup& setup) {
    server::ServerOptions options{
        .dataDirectory = _platform.files->directories().storage,
        .rasteriser = std::make_shared<SvgRasteriser>(),
        .settings = setup.settings,
        .clock = [&clock = Clock::current()] { return clock.date() / 1000; },
        .diceSeed = setup.diceSeed,
    };
    if (setup.prepareServer)
        setup.prepareServer(options);
    _server = std::make_unique<server::LocalServer>(std::move(options));
    _platform.settings.serverAddress = _server->baseUrl();
}

void Application::launch() {
    // The lowest priority lets the other listeners on the stage go first, so one that handles Back
    // and prevents the default keeps the client open.
    _stage->addEventListener(KeyboardEvent::KEY_DOWN, callback(_platform.lifecycle, leaveOnBack),
                             std::numeric_limits<int>::min());
    _stage->addChild(create<CorvaneAndroid>());
    _platform.lifecycle->launch();
}

} // namespace corvane
