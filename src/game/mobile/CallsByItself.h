#pragma once

namespace corvane {

class CorvaneApp;

/// While one lives, every call that goes out is the client's own, whoever sends it: one made on a timer, to try again,
/// or to read again what a screen shows, and not on the player's tap. The player never asked for such a call, so it
/// fails silently (see CallMonitor), raises no overlay and holds none that was not raised for it before (see
/// LoadingOverlay). Scopes nest.
///
///     const CallsByItself byItself(app);
///     service.refresh();
class CallsByItself {
public:
    /// The app outlives the scope.
    explicit CallsByItself(CorvaneApp& app);
    ~CallsByItself();
    CallsByItself(const CallsByItself&) = delete;
    CallsByItself& operator=(const CallsByItself&) = delete;

    /// Whether a call sent now is the client's own.
    static bool areMadeNow(const CorvaneApp& app);

private:
    CorvaneApp& _app;
};

} // namespace corvane
