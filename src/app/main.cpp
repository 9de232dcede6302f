/*
 * Runs the game in a window. main() collects the options and hands a body to CommandLine::run(),
 * which reports what that body throws; play() sets up Qt, the clock and the application, then
 * stays in the Qt event loop until it ends.
 */
#include "app/client/Application.h"
#include "app/client/ClientOptions.h"
#include "app/common/CommandLine.h"
#include "app/common/UserDirectories.h"
#include "platform/events/Clock.h"
#include "platform/qt/graphics/ClockDriver.h"
#include "platform/qt/graphics/QtApplication.h"
#include "platform/qt/graphics/QtGraphicsBackend.h"
#include "platform/qt/graphics/StageWindow.h"
#include "platform/qt/services/QtPlatform.h"

#include <cstdlib>
#include <stdexcept>

using namespace corvane;

namespace {

/// Left to find this out, Qt would abort.
void requireDisplay() {
    // One variable that is set and not empty is enough.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value)
            return;
    throw std::runtime_error("there is no display to open a window on");
}

int play(const Application::Setup& setup) {
    requireDisplay();
    if (!setup.verbose)
        silenceQt();
    // Locals are destroyed in reverse order, so the window goes before the application whose stage
    // it shows, and Qt, the backend and the clock outlast both.
    QtApplication qt(QtApplication::Screen::Real);
    QtGraphicsBackend backend;
    Clock clock(Clock::Kind::Real);
    ClockDriver clockDriver(clock);

    Application application(setup);
    StageWindow window(application.stage(), "Corvane");
    application.launch();
    return qt.run();
}

} // namespace

int main(int argumentCount, char** arguments) {
    CommandLine commandLine("corvane", "Opens the game.");
    ClientOptions options{.settingsFile = usersSettingsFile()};
    options.addTo(commandLine);
    return commandLine.run(argumentCount, arguments, [&] {
        // Resolved inside the body and only if needed, so a missing home matters neither for
        // --help nor with --data-dir.
        const std::string dataDirectory =
            options.dataDirectory.empty() ? defaultDataDirectory() : options.dataDirectory;
        return play({options.settings(), dataDirectory, options.verbose});
    });
}
