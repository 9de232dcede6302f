#pragma once

#include "platform/events/Object.h"

#include <map>
#include <set>
#include <string>

namespace corvane {

class AMFCallEvent;
class AMFLoaderEvent;
class CorvaneApp;

/// Follows every remote call to its end, so that no screen has to, and tells the player of those that failed.
///
/// - The player is told once of a call that failed: by a flash over an open form, else by a message, which waits
///   until other messages, questions and the overlay of other calls have gone. A late reply takes that message back.
/// - A call that the client made by itself fails silently, unless the overlay was raised for it (see CallsByItself).
///   So does the splash's, which retries and tells of its failure itself.
///
/// It never repeats a call: the server may have carried the first one out.
class CallMonitor : public Object {
public:
    static constexpr std::string_view CONNECTION_ERROR = "Error connecting to host";

    /// The app owns the monitor, and so outlives it.
    explicit CallMonitor(CorvaneApp& app) : _app(app) {}

    /// A view or modal comes or goes, or the overlay has gone.
    void onScreenChanged();
    /// Whether the call is one that the player made, or one that the overlay waits for, until it has ended. The calls
    /// that the client makes by itself are not.
    bool playerWaitsFor(const std::string& requestID) const;

protected:
    void construct() override;

private:
    void onSent(const AMFCallEvent& event);
    void onFailed(const AMFCallEvent& event);
    void onEnded(const AMFCallEvent& event);
    void onReply(const AMFLoaderEvent& reply);

    void report(const std::string& requestID);
    void tellPlayer();
    bool errorIsShown() const;

    CorvaneApp& _app;
    /// The calls that the player would be told of, by request id, and whether each has failed.
    std::map<std::string, bool> _followed;
    /// The calls that the waiting or shown error is about.
    std::set<std::string> _failedCalls;
    bool _errorWaits = false;
};

} // namespace corvane
