#pragma once

#include "platform/data/Value.h"
#include "platform/events/Object.h"

#include <deque>
#include <map>

namespace corvane {

class AMFLoader;
class CVPanel;
class CorvaneApp;

/// Makes the panels' remote calls, one of a method at a time: a second one is dropped while the first awaits its reply.
///
/// Several tabs fill their lists with one method, and a reply does not say whose it is. So the guard also keeps every
/// list to the tab that asked for it, and sends a list request that it dropped for another tab's once the method is
/// free. An action is never sent later, and its reply goes to whichever tab is shown.
class CallGuard {
public:
    struct Call {
        std::string method;
        Value::List params;
        Weak<CVPanel> asker;
        /// The client's own call (see CallsByItself), and so it stays when it is sent later.
        bool byItself = false;
    };

    /// The app owns the main view that owns the guard, and so outlives it.
    explicit CallGuard(CorvaneApp& app);

    void setCurrentPanel(const Ref<CVPanel>& panel) { _currentPanel = panel; }

    /// The request id of the call whose reply will answer it: the one sent, or the one that it was dropped for.
    std::string request(Call call);
    /// Frees the method of an answered call, and says whether the current panel may have the reply.
    bool acceptReply(const std::string& requestID);
    /// Frees the method however the call ended, and sends what the current tab was kept waiting for.
    void endCall(const std::string& requestID);
    void forgetWaitingCalls() { _waitingByMethod.clear(); }

private:
    struct SentCall : Call {
        std::string requestID;
    };

    bool askerIsShown(const Call& call) const;
    std::string drop(Call call, const SentCall& awaited);

    CorvaneApp& _app;
    const Ref<AMFLoader> _loader;
    Weak<CVPanel> _currentPanel;
    std::deque<SentCall> _callsAwaitingResponse;
    /// The latest calls that failed or timed out, whose replies may still come.
    std::deque<SentCall> _overdue;
    std::map<std::string, Call> _waitingByMethod;
};

} // namespace corvane
