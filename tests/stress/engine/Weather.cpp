/*
 * Decides the fate of each request as a rule for the intercepting transport. change() draws a
 * spell, which sets how long delays are and how often mishaps happen; ruleFor() then rolls against
 * these for calls and pictures. Calls draw from the seeded dice in the order they are made, so the
 * same order of calls and changes gives the same weather.
 */
#include "stress/engine/Weather.h"

#include "stress/engine/Oddities.h"
#include "stress/engine/Trial.h"

namespace corvane::stress {
namespace {

using Network = InterceptingTransport;

constexpr double PAST_THE_TIME_OUT = 21;

Network::Rule answering(const HttpResponse& answer) {
    return {.change = [answer](const RecordedCall&, HttpResponse& response) { response = answer; }};
}

} // namespace

void Weather::change() {
    // One draw settles both values, so they belong together: 0.7 gives delays up to 3 seconds and
    // mishaps for 10% of calls, while 0.9 gives 1 second and 35%.
    const double spell = _dice.fraction();
    _slowness = spell < 0.6 ? 0.05 : spell < 0.8 ? 3 : 1;
    _foulness = spell < 0.6 ? 0.03 : spell < 0.8 ? 0.1 : 0.35;
}

Network::Rule Weather::ruleFor(const HttpRequest& request) {
    if (request.kind == HttpRequest::Kind::Call)
        return ruleForCall(remoting::decodeRequest(request.body).method);
    return ruleForPicture(request.url);
}

// No two delays are the same, so that the clock alone decides the order of the answers.
double Weather::delay(server::Dice& dice) const {
    return _slowness * dice.fraction();
}

Network::Rule Weather::ruleForCall(const std::string& method) {
    auto [name, rule] = _dice.chance(_foulness) ? mishap() : std::pair<std::string, Network::Rule>();
    // Added to the mishap's own delay, so a late answer stays late.
    rule.delay += delay(_dice);
    if (!name.empty())
        ++mishaps[name];
    say("    " + method + (name.empty() ? "" : ": " + name));
    return rule;
}

// With dice of its own, since pictures are asked for in no fixed order. The port differs from run to run.
Network::Rule Weather::ruleForPicture(const std::string& url) const {
    // Without "/images/" in it, find() gives npos, which substr() would throw on. The size gives
    // an empty path instead.
    const std::string path = url.substr(std::min(url.find("/images/"), url.size()));
    // The same picture at the same moment meets the same fate, and asking again later rolls anew.
    server::Dice dice(std::hash<std::string>()(path) + std::hash<double>()(Clock::current().now()));
    return {.reachesServer = !dice.chance(_foulness / 2), .delay = delay(dice)};
}

std::pair<std::string, Network::Rule> Weather::mishap() {
    // The numbers from 12 up all fall to the default, so odd replies are far more frequent than
    // any other mishap.
    switch (_dice.between(0, 19)) {
    case 0:
    case 1: return {"dropped", {.reachesServer = false}};
    case 2: return {"reply lost", Network::losing()};
    case 3: return {"never answered", {.delay = 1e9}};
    case 4:
    case 5: return {"late", {.delay = PAST_THE_TIME_OUT + 15 * _dice.fraction()}};
    case 6:
    case 7: return {"slow", {.delay = 15 * _dice.fraction()}};
    case 8: return {"fault", Network::faulting(_dice.chance(0.5))};
    case 9:
        return {"garbled", answering({.status = _dice.chance(0.5) ? 200 : 502, .body = "<html>Bad Gateway</html>"})};
    case 10: return {"refused", Network::refusing("Not now.")};
    case 11:
        if (_dice.chance(0.5))
            return {"banned", Network::refusing("User banned")};
        return {"session expired", Network::refusing("Invalid session key")};
    default:
        // The dice are seeded now and kept in the closure, so spoiling the reply later takes no
        // draws from the weather's own.
        return {"odd",
                {.change = [dice = server::Dice(_dice.between(0, 1'000'000'000))](const RecordedCall& call,
                                                                                  HttpResponse& response) mutable {
                    // An answer that has failed is passed on unchanged and is not decoded.
                    if (response.succeeded())
                        response = call.responseWith(spoiledAtRandom(remoting::decodeReply(response.body).body, dice));
                }}};
    }
}

} // namespace corvane::stress
