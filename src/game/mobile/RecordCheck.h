#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"

#include <string>

namespace corvane {

class AMFCallEvent;
class CorvaneApp;

/// Reads the player's record again after an action whose reply never came. The server may have carried it out, and
/// the console and the screens would go on showing the figures from before it, which invites the player to do it
/// twice. The record is asked for quietly, and again every so often until the server answers; the action itself is
/// never sent again.
///
/// A check that went out before the server was heard from again may have been read before the action, which can still
/// have been on its way: the server takes calls in no set order. So the record counts only when its check was sent
/// after some reply had come since the failure.
class RecordCheck : public EventDispatcher {
public:
    /// The record that the server holds has come, after an action whose outcome was not known.
    static constexpr EventType<> RECORD_IS_SURE{"recordIsSure"};

    /// The app owns the check, and so outlives it.
    explicit RecordCheck(CorvaneApp& app) : _app(app) {}

protected:
    void construct() override;

private:
    static constexpr double RETRY_DELAY = 15'000;

    void onFailed(const AMFCallEvent& event);
    void onReply() { _heardSinceFailure = true; }
    void onEnded(const AMFCallEvent& event);
    void check();

    CorvaneApp& _app;
    Timer _retryTimer{RETRY_DELAY, 1};
    /// An action has failed since the record was last asked for.
    bool _due = false;
    /// The request id of the record's call while it is out.
    std::string _checkID;
    bool _heardSinceFailure = false;
    /// The check that is out was sent after the server had answered again.
    bool _checkIsSure = false;
};

} // namespace corvane
