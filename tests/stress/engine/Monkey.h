#pragma once

#include "drive/engine/Screen.h"
#include "server/core/Dice.h"

#include <map>
#include <optional>

namespace corvane::stress {

class Trial;

/// Taps, drags, types, presses keys and waits at random. It goes for what a touch can reach, the more eagerly the less
/// often it has tried the like, and signs in again when it is thrown out.
class Monkey {
public:
    Monkey(Trial& trial, std::uint64_t seed) : _trial(trial), _dice(seed) {}

    /// One input, and the checks after it.
    void act();
    /// Goes back to the login view. Throws Fault if there is no way there.
    void findLogin();
    /// Proves that a player is not stuck: over a sound network BACK leads to the login view, and signing in works.
    void findWayHome();

private:
    struct Choice {
        Point point;
        std::string label;
    };

    void chooseInput();
    void tap();
    void drag();
    void type();
    void pressKey();
    void wait();
    void switchAway();
    void restart();
    void signIn();
    void stepBack();

    std::optional<Choice> chooseTarget();
    Point anyPointIn(Rect area);
    std::string anyText();
    const std::vector<std::string>& players() const;
    bool isAtLogin();
    bool tapNamed(const std::string& name);
    void pass(double milliseconds);

    template <class Things>
    const auto& anyOf(const Things& things) {
        return *std::next(std::begin(things), _dice.between(0, std::ssize(things) - 1));
    }

    Trial& _trial;
    server::Dice _dice;
    std::map<std::string, int> _timesTried;
};

} // namespace corvane::stress
