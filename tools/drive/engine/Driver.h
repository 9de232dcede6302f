#pragma once

#include "app/client/Application.h"
#include "drive/engine/TemporaryDirectory.h"
#include "platform/events/Clock.h"
#include "platform/qt/graphics/OffscreenDisplay.h"
#include "platform/qt/graphics/QtApplication.h"
#include "platform/qt/graphics/QtGraphicsBackend.h"

namespace corvane {

class SecretStore;

/// Runs the real application without a window, on a clock that only its commands move. See tools/drive/README.md.
/// It leaves the user's keyring, browser and speakers alone. There can be one at a time.
class Driver {
public:
    struct Options {
        /// Without a data directory it gets a temporary one, and without a dice seed always the same.
        Application::Setup setup;
        double scale = 1;
        /// Runs before each launch, and may replace services.
        std::function<void(Platform&)> prepare;
        /// Where the clock starts, in milliseconds since the epoch; without one, at the present date.
        std::optional<double> date;
    };

    struct Answer {
        std::string output; ///< Whole lines.
        std::string error;

        explicit operator bool() const { return error.empty(); }
    };

    /// Launches the application and lets the network settle.
    explicit Driver(Options options);
    ~Driver();

    /// False for a blank line or a comment.
    static bool isCommand(std::string_view line);
    /// Carries out one command, lets the network settle and paints. What the application itself throws is not caught.
    Answer run(std::string_view line);

    /// Ends the application and launches it anew. The data directory, the secrets and the clock carry on.
    void restart(double secondsAway = 0, const std::optional<Settings>& settings = {});
    /// Handles events until nothing is in flight, or the server has gone silent.
    void settle();
    /// Moves the clock, and lets the network settle whenever something is sent on the way.
    void pass(double milliseconds);

    Application& application() { return *_application; }
    OffscreenDisplay& display() { return *_display; }

private:
    void launch();

    Options _options;
    std::optional<TemporaryDirectory> _temporaryDirectory;
    QtApplication _qt{QtApplication::Screen::None};
    QtGraphicsBackend _backend;
    Clock _clock;
    Ref<SecretStore> _secrets;
    std::optional<Application> _application;
    std::optional<OffscreenDisplay> _display;
    std::uint64_t _stepsWhenSettled = 0;
};

} // namespace corvane
