#pragma once

#include "server/core/CallObserver.h"
#include "stress/engine/Ledger.h"

#include <set>

namespace corvane::stress {

/// That of the scenarios' players. It is no word of the game's own, so it can be searched for.
inline constexpr char PASSWORD[] = "cann0li";

/// Names of the server's table, such as "Mobile.doCrime" and "Mobile.getUsers:jailed".
using Methods = std::set<std::string>;

/// The server's side of a trial. Calls must come one at a time, and it may be read only while there is none.
class Audit : public server::CallObserver {
public:
    void beforeHandler(server::Call& call, const server::Method& method, server::Handler::Arguments arguments) override;
    void afterHandler(server::Call& call, bool succeeded) override;
    void onAnswer(const remoting::Request& request, const remoting::Reply& reply) override;

    /// Ids need be unique only within one run of the client.
    void forgetRequestIds() { _requestIds.clear(); }

    std::vector<std::string> faults;
    /// The session ids and block keys that were given out, and the passwords in the form in which they came.
    std::set<std::string> secrets;
    /// Who has signed up with PASSWORD.
    std::vector<std::string> players;
    /// Those that have succeeded.
    Methods reached;
    /// That of the latest call; empty unless it got to its handler.
    std::string lastMethod;
    int callCount = 0;

private:
    /// Keeps what `check` throws.
    void note(const std::function<void()>& check);
    void keepSecret(const Value& secret);

    Ledger _ledger;
    std::string _method;
    std::set<std::string> _requestIds;
};

} // namespace corvane::stress
