#pragma once

#include "server/core/Dice.h"
#include "support/InterceptingTransport.h"

namespace corvane::stress {

/// What the network does to the monkey's requests. It changes between calm, slow and foul spells.
class Weather {
public:
    explicit Weather(std::uint64_t seed) : _dice(seed) {}

    InterceptingTransport::Rule ruleFor(const HttpRequest& request);
    void change();
    /// Until the next change, everything is answered at once and truly.
    void clear() { _slowness = _foulness = 0; }

    /// How often each kind of mishap has befallen a call.
    std::map<std::string, int> mishaps;

private:
    InterceptingTransport::Rule ruleForCall(const std::string& method);
    InterceptingTransport::Rule ruleForPicture(const std::string& url) const;
    std::pair<std::string, InterceptingTransport::Rule> mishap();
    double delay(server::Dice& dice) const;

    server::Dice _dice;
    double _slowness = 0; ///< The longest usual delay, in seconds.
    double _foulness = 0; ///< The share of requests that meet with a mishap.
};

} // namespace corvane::stress
