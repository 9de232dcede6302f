#pragma once

#include "platform/events/Object.h"

#include <map>
#include <set>
#include <string>

namespace corvane {

class AMFCallEvent;
class AMFLoaderEvent;
class CorvaneApp;

/// Follows every remote call to its end, so that no screen has to and the loading overlay never stays for good.
///
/// - The overlay belongs to the calls that were made under it, and goes when the last of them has ended. One that was
///   raised for no call of its own goes when no call is left.
/// - The player is told once of a call that failed: by a flash over an open form, else by a message, which waits
///   until other messages, questions and overlays have gone. A late reply takes that message back.
/// - A refresh that the player did not ask for fails silently, and the splash retries by itself.
/// - A screen that has nothing to show until a call of its own succeeds can stand the overlay by: it gives way to
///   calls, messages and questions, and comes back when they have gone, until the screen stops waiting.
///
/// It never repeats a call: the server may have carried the first one out.
class CallMonitor : public Object {
public:
    static constexpr std::string_view CONNECTION_ERROR = "Error connecting to host";

    /// The app owns the monitor, and so outlives it.
    explicit CallMonitor(CorvaneApp& app) : _app(app) {}

    void onOverlayShown();
    void onOverlayHidden();
    void standBy(std::string message);
    void endStandBy();
    bool standsBy() const { return _standByIsUp; }
    /// A view or modal comes or goes.
    void onScreenChanged();

protected:
    void construct() override;

private:
    struct Call {
        bool holdsOverlay = false;
        bool hasFailed = false;
    };

    void onSent(const AMFCallEvent& event);
    void onFailed(const AMFCallEvent& event);
    void onEnded(const AMFCallEvent& event);
    void onReply(const AMFLoaderEvent& reply);

    bool overlayIsHeld() const;
    void report(const std::string& requestID);
    void settle();
    void tellPlayer();
    void showStandBy();
    bool errorIsShown() const;

    CorvaneApp& _app;
    /// The calls that the player is waiting for, by request id.
    std::map<std::string, Call> _calls;
    /// No call has been made since the overlay was last shown.
    bool _overlayIsFresh = false;
    /// The calls that the waiting or shown error is about.
    std::set<std::string> _failedCalls;
    bool _errorWaits = false;
    /// What the overlay says while a screen waits; empty when none does.
    std::string _standByMessage;
    bool _standByIsUp = false;
};

} // namespace corvane
