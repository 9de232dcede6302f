/*
 * Splits a directive's arguments into words, checks them against the form that its name calls for,
 * and then sets up the transport: either for a call of the named method, or by the offline flag,
 * which stays until it is set again.
 */
#include "stress/engine/NetworkDirective.h"

#include "platform/data/Number.h"
#include "support/InterceptingTransport.h"

#include <cmath>
#include <sstream>

namespace corvane::stress {
namespace {

using Network = InterceptingTransport;

std::vector<std::string> wordsOf(const std::string& arguments) {
    std::istringstream stream(arguments);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Infinity, NaN and anything below zero are refused, while 0 passes.
double secondsIn(const std::string& word) {
    const double seconds = textToNumber(word);
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::runtime_error("error: " + word + " is no number of seconds");
    return seconds;
}

void insistOn(bool holds, const std::string& usage) {
    if (!holds)
        throw std::runtime_error("error: write @" + usage);
}

} // namespace

bool playNetworkDirective(Network& network, const std::string& name, const std::string& arguments) {
    const std::vector<std::string> words = wordsOf(arguments);
    if (name == "lose") {
        // The count is checked before a word is read, as empty arguments have no words[0]. Without
        // SECONDS the wait is 0.
        insistOn(words.size() == 1 || words.size() == 2, "lose METHOD [SECONDS]");
        network.onNext(words[0], Network::losing(words.size() == 2 ? secondsIn(words[1]) : 0));
    } else if (name == "hold") {
        insistOn(words.size() == 2, "hold METHOD SECONDS");
        network.delayNext(words[0], secondsIn(words[1]));
    } else if (name == "unreachable") {
        insistOn(words.size() == 1, "unreachable METHOD");
        network.dropNext(words[0]);
    } else if (name == "server") {
        insistOn(words.size() == 1 && (words[0] == "down" || words[0] == "up"), "server down, or @server up");
        network.offline = words[0] == "down";
    } else {
        // Not an error: it tells the caller that the directive is not one for the network.
        return false;
    }
    return true;
}

} // namespace corvane::stress
