#pragma once

#include "server/core/Dice.h"
#include "stress/engine/Script.h"

namespace corvane::stress {

/// Plays the scenarios, and spoils the replies that they get. See README.md.
class OddReplies {
public:
    enum class Manner {
        Sample,     ///< A few spoiled copies of each method's reply, ahead of the real one.
        EveryPlace, ///< A copy for each oddity in each place of each reply, ahead of the real one.
        Instead     ///< One spoiled copy in the real one's stead, which the player then has to live with.
    };

    OddReplies(Manner manner, Methods methods, std::uint64_t seed)
        : _manner(manner), _methods(std::move(methods)), _dice(seed) {}

    /// Throws Fault, also when one of the methods has had no reply to spoil.
    void run();

private:
    bool hasWorkIn(const Script& script) const;
    /// False if the scenario was thrown off its track.
    bool play(const Script& script);
    void onReply(const RecordedCall& call, HttpResponse& response);
    void spoilAhead(const RecordedCall& call, const std::string& method, const Value& envelope);
    Value spoilInstead(const std::string& method, const Value& envelope);
    bool isNew(const std::string& job) { return _jobsDone.insert(job).second; }

    const Manner _manner;
    const Methods _methods;
    server::Dice _dice;
    Trial* _trial = nullptr;
    Methods _spoiled;
    std::set<std::string> _jobsDone;
    int _deliveries = 0;
    double _longestStep = 0;
};

} // namespace corvane::stress
