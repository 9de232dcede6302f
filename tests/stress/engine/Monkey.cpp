/*
 * Plays the client with random taps, drags, keys, texts, pauses and restarts, and has the trial
 * checked after each action. Targets are drawn by kind, and kinds that were tried often or did
 * nothing lose ground to fresh ones. The chances come from the same dice, so adding or moving a
 * draw changes the rest of a run. Apart from the random play, findWayHome() shows that a player
 * can still get to the login and sign in from wherever the play has led.
 */
#include "stress/engine/Monkey.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "platform/data/Text.h"
#include "platform/display/KeyboardInput.h"
#include "platform/display/PointerInput.h"
#include "platform/display/TextField.h"
#include "platform/services/Lifecycle.h"
#include "server/core/Content.h"
#include "stress/engine/Fault.h"
#include "stress/engine/Trial.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>

namespace corvane::stress {
namespace {

constexpr double SECOND = 1000;
constexpr double LONGER_THAN_ANY_CALL = 40 * SECOND;
constexpr int MOST_STEPS_HOME = 20;
/// A tap that changes nothing counts as this many tries.
constexpr int BOREDOM = 100;

// "1" is repeated to come up more often. 4294967297 is one more than 32 bits can count and would
// wrap to 1; the last number does not fit into 64 bits either.
constexpr const char* NUMBERS[] = {"1",   "1", "1",  "2",   "3",   "7",          "50",
                                   "900", "0", "-1", "2.5", "1e9", "4294967297", "99999999999999999999"};
constexpr const char* ODD_TEXTS[] = {
    " ",     "a",       "Leave the gun.", "<b>bold</b> <a href='x'>&amp;<",      "'; DROP TABLE x;--",
    "%s%n%", "../../x", "two\nlines",     "\u202e\u05d0\u0301 \U0001F600 \u5b57"};

constexpr std::pair<Key, const char*> KEYS[] = {{Key::Enter, "enter"},
                                                {Key::Enter, "enter"},
                                                {Key::Menu, "menu"},
                                                {Key::Escape, "escape"},
                                                {Key::Tab, "tab"},
                                                {Key::Left, "left"},
                                                {Key::Backspace, "backspace"},
                                                {Key::Delete, "delete"},
                                                {Key::Home, "home"},
                                                {Key::Down, "down"},
                                                {Key::SelectAll, "select-all"},
                                                {Key::Cut, "cut"},
                                                {Key::Paste, "paste"}};

std::string pointText(Point point) {
    return numberToText(point.x) + ' ' + numberToText(point.y);
}

std::string classOf(const DisplayObject& object) {
    // The demangled name is allocated with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string whole = name.get();
    // Keeps what follows the last colon. Without one, rfind gives npos, and adding 1 makes it 0,
    // so the whole name stays.
    return whole.substr(whole.rfind(':') + 1);
}

/// The same for all things of a kind, such as the BUY buttons of one list, but not for the tabs of one row.
std::string labelOf(const DisplayObject& object) {
    // The object must have a parent, so the root of the display tree cannot be labelled.
    std::string label = classOf(*object.parent()) + '/' + (object.name().empty() ? classOf(object) : object.name());
    if (classOf(object) == "TabButton")
        for (const auto& child : object.children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get()))
                label += ' ' + text::slice(field->text(), 0, 20);
    // Without digits, names such as row1 and row27 fall into one kind and share their count of
    // tries.
    std::erase_if(label, [](char c) { return (c >= '0' && c <= '9') || c == '\n'; });
    return label;
}

} // namespace

void Monkey::act() {
    // Once the app has been left there is nothing to tap, so a restart is the only way on.
    // Otherwise it happens about once in 500 acts.
    if (_trial.hasLeft() || _dice.chance(0.002))
        restart();
    else if (isAtLogin() && _dice.chance(0.4))
        signIn();
    else
        chooseInput();
    // Now and then the next input follows at once, as with a double tap.
    pass(_dice.chance(0.15) ? 0 : _dice.between(20, 400));
    _trial.check();
}

void Monkey::chooseInput() {
    if (_trial.stage().focus() && _dice.chance(0.5))
        return type();
    if (_trial.app().isLoading() && _dice.chance(0.7))
        return wait();
    // Gives 76% taps, 10% drags, 8.5% keys, 5% waits and 0.5% switches to another app, for the
    // turns that the two cases above let through.
    const double choice = _dice.fraction();
    if (choice < 0.76)
        return tap();
    if (choice < 0.86)
        return drag();
    if (choice < 0.945)
        return pressKey();
    return choice < 0.995 ? wait() : switchAway();
}

void Monkey::pass(double milliseconds) {
    _trial.driver().pass(milliseconds);
}

Point Monkey::anyPointIn(Rect area) {
    return {std::floor(area.x + area.width * _dice.fraction()), std::floor(area.y + area.height * _dice.fraction())};
}

// Each kind draws a lot, which is the worse the more often it has been tried. The best that can be reached wins.
std::optional<Monkey::Choice> Monkey::chooseTarget() {
    const auto targets = Screen(_trial.stage()).targets();
    std::map<std::string, double> lots;
    std::vector<std::tuple<double, double, std::size_t, std::string>> ranking;
    for (std::size_t depth = 0; depth < targets.size(); ++depth) {
        const std::string label = labelOf(*targets[depth].object);
        // The lot is an exponential draw whose mean is one more than the tries: a kind tried nine
        // times draws ten times as high on average as a new one, and the lowest wins. Taking the
        // fraction from 1 avoids the logarithm of zero when it is 0.
        const double lot = -std::log(1 - _dice.fraction()) * (1 + _timesTried[label]);
        // emplace keeps the first lot of a label, so thirty BUY buttons draw once between them and
        // do not crowd out a single tab. The second fraction then picks among the thirty.
        ranking.emplace_back(lots.emplace(label, lot).first->second, _dice.fraction(), depth, label);
    }
    std::ranges::sort(ranking);
    for (const auto& [lot, tieBreak, depth, label] : ranking) {
        const Point point = anyPointIn(targets[depth].shown);
        // Something else may cover the chosen point, or the target may not fill its rectangle
        // there. Then the next in the ranking gets its turn.
        if (_trial.stage().pointer().targetAt(point) == targets[depth].object)
            return Choice{point, label};
    }
    return std::nullopt;
}

void Monkey::tap() {
    const Choice anywhere{anyPointIn(_trial.stage().stageRect()), "anywhere"};
    const auto [point, label] = _dice.chance(0.03) ? anywhere : chooseTarget().value_or(anywhere);
    const bool isDouble = _dice.chance(0.05);
    say((isDouble ? "double tap " : "tap ") + pointText(point) + "  " + label);
    PointerInput& pointer = _trial.stage().pointer();
    if (isDouble)
        pointer.tap(point);
    // While the finger is down, a reply may take away what is under it.
    pointer.press(point);
    pass(_dice.chance(0.8) ? 0 : _dice.between(1, 600));
    pointer.release(point);
    pointer.lift();
    // An empty paint means that the tap had no visible effect. A single such tap raises the mean
    // lot of a new kind from 1 to 101.
    _timesTried[label] += _trial.driver().display().paint().empty() ? BOREDOM : 1;
}

void Monkey::drag() {
    const Point from = anyPointIn(_trial.stage().stageRect());
    // An offset from the start. Most drags are nearly upright, at most 10 to either side and up to
    // 600 up or 300 down, as when a list is scrolled; the rest go mainly sideways.
    const Point to = from + anyPointIn(_dice.chance(0.6) ? Rect{-10, -600, 20, 900} : Rect{-500, -200, 1000, 400});
    say("drag " + pointText(from) + ' ' + pointText(to));
    PointerInput& pointer = _trial.stage().pointer();
    pointer.press(from);
    // Time passes before each move, so the app can react in between. From 100 to 200 the finger
    // goes through 110, 140, 170 and 200.
    for (const double share : {0.1, 0.4, 0.7, 1.0}) {
        pass(_dice.between(5, 100));
        pointer.move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    // Back arrives while the finger is still down, so the view under the drag may go away before
    // the release.
    if (_dice.chance(0.05))
        _trial.stage().keyboard().press(Key::Back);
    if (_dice.chance(0.05))
        pointer.leave();
    pointer.release(to);
    pointer.lift();
}

std::string Monkey::anyText() {
    const double choice = _dice.fraction();
    if (choice < 0.45)
        return anyOf(NUMBERS);
    // While nobody has signed up, this share falls to the residents' names, which then make up 30%
    // instead of 15%.
    if (choice < 0.6 && !players().empty())
        return anyOf(players());
    if (choice < 0.75)
        return _dice.pick(server::content("residents")["residents"])["name"].toText();
    if (choice < 0.8)
        return "Ape" + std::to_string(_dice.between(0, 999)) + (_dice.chance(0.5) ? "@example.com" : "");
    return choice < 0.97 ? anyOf(ODD_TEXTS) : std::string(3000, 'W');
}

void Monkey::type() {
    // Needs a focused field; chooseInput() calls this only when there is one.
    const bool wantsPassword = _trial.stage().focus()->displayAsPassword() && _dice.chance(0.8);
    const std::string typed = wantsPassword ? PASSWORD : anyText();
    say("type " + text::slice(text::replaceAll(typed, "\n", "\\n"), 0, 40));
    KeyboardInput& keyboard = _trial.stage().keyboard();
    // Mostly the old text is replaced; one time in five the new text is added to it.
    if (_dice.chance(0.8))
        keyboard.press(Key::SelectAll);
    keyboard.press(Key::Other, false, typed);
}

void Monkey::pressKey() {
    const auto [key, name] = _dice.chance(0.55) ? std::pair(Key::Back, "back") : anyOf(KEYS);
    say(std::string("key ") + name);
    _trial.stage().keyboard().press(key);
}

void Monkey::wait() {
    // Even the longest of these waits, 35 seconds, is shorter than the 40 that findWayHome() lets
    // pass.
    const auto seconds = _dice.chance(0.7) ? _dice.between(1, 3) : _dice.between(4, 35);
    say("wait " + std::to_string(seconds));
    pass(seconds * SECOND);
}

void Monkey::switchAway() {
    say("switch away and back");
    Platform::current().lifecycle->setActive(false);
    pass(_dice.between(0, 5) * SECOND);
    Platform::current().lifecycle->setActive(true);
}

void Monkey::restart() {
    const int seconds = anyOf(std::array{0, 400, 4'000, 40'000, 700'000});
    say("restart " + std::to_string(seconds));
    // The world is checked before the client that played in it is gone. The pauses range from none
    // to 700,000 seconds, a little over eight days.
    _trial.checkWithWorld();
    _trial.driver().restart(seconds);
}

const std::vector<std::string>& Monkey::players() const {
    return _trial.audit().players;
}

bool Monkey::isAtLogin() {
    CorvaneApp& app = _trial.app();
    // A dialog or the loading overlay may lie over an active login view, so the view alone does
    // not settle it.
    return app.view<ViewLoginCorvane>()->active() && !app.activeModal() && !app.isLoading();
}

bool Monkey::tapNamed(const std::string& name) {
    // The result tells whether there was anything to tap, which lets stepBack() try one button
    // after another.
    const auto points = Screen(_trial.stage()).find(name).reachable;
    if (!points.empty())
        _trial.stage().pointer().tap(points.back());
    return !points.empty();
}

void Monkey::signIn() {
    // chooseInput() does not lead back here, so the two cannot call each other for ever.
    if (players().empty())
        return chooseInput();
    const std::string name = anyOf(players());
    say("sign in as " + name);
    for (const auto& [field, typed] : {std::pair<std::string, std::string>{"txtName", name}, {"txtPass", PASSWORD}}) {
        // Gives up quietly if a field cannot be reached; whether the sign-in worked is for the
        // caller to find out.
        if (!tapNamed(field))
            return;
        _trial.stage().keyboard().press(Key::SelectAll);
        _trial.stage().keyboard().type(typed);
    }
    tapNamed("SIGN IN");
}

void Monkey::stepBack() {
    // A server that is gone, or that has called this version too old, rightly keeps the player out.
    if (!_trial.driver().application().hasLocalServer() || tapNamed("Update Now"))
        _trial.driver().restart(0, Settings());
    else if (!tapNamed("OKAY") && !tapNamed("TRY AGAIN"))
        _trial.stage().keyboard().press(Key::Back);
    pass(SECOND);
    _trial.check();
}

void Monkey::findLogin() {
    // Being at the login is not enough; its button must be within reach too. The count is tested
    // before each step, so 20 steps are taken before the player counts as stuck.
    for (int steps = 0; !isAtLogin() || Screen(_trial.stage()).find("SIGN IN").reachable.empty(); ++steps) {
        if (steps == MOST_STEPS_HOME)
            throw Fault("the player is stuck:\n" + _trial.driver().run("texts").output);
        stepBack();
    }
}

void Monkey::findWayHome() {
    say("find the way home");
    // Lets calls that are still under way come to an end, so that a slow reply is not taken for a
    // dead end.
    pass(LONGER_THAN_ANY_CALL);
    _trial.check();
    if (_trial.hasLeft())
        restart();
    findLogin();
    // With nobody signed up yet, getting to the login is all that can be asked.
    if (!players().empty()) {
        signIn();
        _trial.check();
        insist(_trial.app().userLoaded, "the player cannot sign in:\n" + _trial.driver().run("texts").output);
    }
    _trial.checkWithWorld();
}

} // namespace corvane::stress
