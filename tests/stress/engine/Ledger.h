#pragma once

#include "stress/engine/Terms.h"

#include <optional>

namespace corvane::stress {

/// Counts all money and goods before and after each call, and accounts for every difference. Its steps follow those of
/// a CallObserver, and throw Fault.
class Ledger {
public:
    void open(server::Call& call, const server::Method& method, server::Handler::Arguments arguments);
    void close(server::Call& call, bool succeeded);
    /// Money that luck gave or took must be what the player is told.
    void checkReply(const Value& envelope);

private:
    struct Entry {
        const server::Method* method;
        server::Handler::Arguments arguments;
        Id caller;
        Terms terms;
    };

    void checkPassingOfTime(server::Call& call, const Holdings& change);
    void checkLeeway(const Entry& entry, const Holdings& change);
    bool allows(const Entry& entry, Holdings::Account account, const Holdings& extra) const;
    /// What `work` would move. Nothing of it is kept, not even the throws of the dice.
    Holdings rehearse(server::Call& call, const std::function<void()>& work) const;

    std::optional<Holdings> _holdings;
    std::optional<Entry> _entry;
    Holdings _toBeTold;
};

} // namespace corvane::stress
