/*
 * Keeps an application running on a clock that stands still unless told to move. launch() builds
 * the application, swaps its services, attaches a display and settles; restart() tears the first
 * two down and goes through launch() again. settle() works off events and network traffic without
 * moving time, and pass() moves time from one due event to the next. The two share
 * `_stepsWhenSettled`, by which pass() notices new traffic.
 */
#include "drive/engine/Driver.h"

#include "drive/engine/Commands.h"
#include "platform/data/Text.h"
#include "platform/services/Browser.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/Log.h"
#include "platform/services/MemorySecretStore.h"
#include "platform/services/SilentAudio.h"

namespace corvane {
namespace {

// Real milliseconds without progress. The local server always answers in the end, however busy the machine is.
constexpr int PATIENCE = 1'000;
constexpr int PATIENCE_WITH_LOCAL_SERVER = 30'000;

// A fixed seed lets the same script meet the same dice in each run.
constexpr std::uint32_t DICE_SEED = 1;

class TracingBrowser final : public Browser {
protected:
    bool launch(const std::string& url) override {
        trace("browser: " + url);
        // Claims success, so that the application carries on as if a browser had opened.
        return true;
    }
};

} // namespace

Driver::Driver(Options options) : _options(std::move(options)), _secrets(create<MemorySecretStore>()) {
    // A reference into `_options`: the directory and seed filled in here are used again by each
    // restart.
    Application::Setup& setup = _options.setup;
    if (setup.dataDirectory.empty())
        setup.dataDirectory = _temporaryDirectory.emplace().path();
    setup.diceSeed = setup.diceSeed.value_or(DICE_SEED);
    if (_options.date)
        _clock.setDate(*_options.date);
    launch();
}

Driver::~Driver() = default;

void Driver::launch() {
    Platform& platform = _application.emplace(_options.setup).platform();
    platform.lifecycle = create<Lifecycle>();
    platform.secrets = _secrets;
    platform.browser = create<TracingBrowser>();
    platform.audio = create<SilentAudio>();
    // Runs after the driver's own services are set, so it can wrap or replace those too, and
    // before the application launches and starts to use them.
    if (_options.prepare)
        _options.prepare(platform);

    _display.emplace(_application->stage(), _options.scale);
    _application->launch();
    settle();
}

void Driver::restart(double secondsAway, const std::optional<Settings>& settings) {
    // The display was made from the application's stage, so it goes first.
    _display.reset();
    _application.reset();
    // The time away passes while no application exists to notice it.
    _clock.advance(secondsAway * 1000);
    // New settings are stored, so they also hold for later restarts that name none.
    _options.setup.settings = settings.value_or(_options.setup.settings);
    launch();
}

bool Driver::isCommand(std::string_view line) {
    const std::string content = text::trim(line);
    return !content.empty() && !content.starts_with('#');
}

Driver::Answer Driver::run(std::string_view line) {
    Answer answer;
    try {
        if (isCommand(line))
            answer.output = carryOut(*this, line);
    } catch (const CommandError& error) {
        answer.error = error.what();
    }
    // Also done after a failed command, which may have acted in part before it failed.
    settle();
    _display->paint();
    return answer;
}

void Driver::settle() {
    NetworkActivity& network = _application->network();
    do
        _clock.advance(0);
    while (network.awaitProgress(_application->hasLocalServer() ? PATIENCE_WITH_LOCAL_SERVER : PATIENCE));
    _stepsWhenSettled = network.steps();

    // Where a window would have closed, the screen goes empty.
    if (_application->platform().lifecycle->exited())
        _application->stage().removeAllChildren();
}

void Driver::pass(double milliseconds) {
    const double end = _clock.now() + milliseconds;
    do {
        if (_application->network().steps() != _stepsWhenSettled)
            settle();
        // Stops at each due event: with one due in 16 ms, a pass of 40 advances 16, then 24. What
        // the last advance sends waits for the next settle() or pass().
        _clock.advance(std::min(_clock.nextDue().value_or(end), end) - _clock.now());
    } while (end - _clock.now() > 1e-3);
}

} // namespace corvane
