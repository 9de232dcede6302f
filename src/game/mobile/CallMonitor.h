#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Object.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class AMFCallEvent;
class AMFLoaderEvent;
class CorvaneApp;
class View;

/// Follows every remote call to its end, so that no screen has to, and tells the player of those that failed.
///
/// - The player is told once of a call that failed: by a flash over an open form, else by a message, which waits
///   until other messages, questions and the overlay of other calls have gone. A late reply takes that message back,
///   and once the screens have heard it, tells in its place what they did not: the reply's refusal or message. Closing
///   that does what closing the error would have done, such as bringing back the profile that a form was opened from.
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
    void onReplyHeard(const AMFLoaderEvent& reply);

    void report(const std::string& requestID);
    void tellPlayer();
    bool errorIsShown() const;

    CorvaneApp& _app;
    /// The calls that the player would be told of, by request id, and whether each has failed.
    std::map<std::string, bool> _followed;
    /// The calls that the waiting or shown error is about.
    std::set<std::string> _failedCalls;
    bool _errorWaits = false;

    /// A late reply that has taken the error back, while the screens hear it.
    struct TakenBack {
        std::string requestID;
        /// What closing the error would have done.
        Callback onClose;
        /// What was left in front once the error had gone: a screen that tells the reply shows something else.
        Weak<View> modalLeft;
    };
    std::optional<TakenBack> _takenBack;
};

} // namespace corvane
