#pragma once

#include "platform/events/Object.h"

#include <set>
#include <string>

namespace corvane {

class AMFCallEvent;
class AMFLoaderEvent;
class CorvaneApp;

/// Keeps a reply from everyone when nobody waits for it any more:
///
/// - the session that asked for it is over. It could open a profile over the login view, put the last player's record
///   in place of the next one's, or end the new session as expired;
/// - it is a sign-in or a registration, or the load of the player that follows one, and the player has been told that
///   it failed or has asked for another since. It would sign in somebody other than the screen says.
class SessionFence : public Object {
public:
    /// The app owns the fence, and so outlives it.
    explicit SessionFence(CorvaneApp& app) : _app(app) {}

    void endSession() { _abandoned.merge(_unanswered); }

protected:
    void construct() override;

private:
    void onSent(const AMFCallEvent& event);
    void onFailed(const AMFCallEvent& event);
    void onReply(AMFLoaderEvent& reply);
    void abandonSignIn();

    CorvaneApp& _app;
    /// The request ids of this session and of earlier ones. A call that has timed out stays: it may yet be answered.
    std::set<std::string> _unanswered;
    std::set<std::string> _abandoned;
    /// The request id of the step of signing in that the player waits for, if any.
    std::string _signIn;
};

} // namespace corvane
