/*
 * Plays a random stretch of a scenario under random network weather, then gives the monkey its
 * inputs and gathers what came of them in a report. One generator made from the seed deals out the
 * weather's seed, the scene and the monkey's seed in turn, so an added or moved throw changes what
 * a given seed does. The run ends in clear weather, where the monkey has to find its way home.
 */
#include "stress/engine/MonkeyRun.h"

#include "drive/engine/Scenario.h"
#include "stress/engine/Monkey.h"
#include "stress/engine/Script.h"
#include "stress/engine/Weather.h"

namespace corvane::stress {
namespace {

constexpr int MOST_SCRIPTED_LINES = 200;
constexpr int INPUTS_IN_A_SPELL = 40;

/// So that the Facebook button and the rating prompt are there.
Settings withExtensions() {
    return {.storeHost = "store.example.com", .facebookProfile = {.id = "1001", .name = "Mia Rovere"}};
}

// Whether the script kept its track does not matter here. If no player came of it, or by a chance
// of 0.3, a new one is signed up from the login view.
void setScene(Trial& trial, const Script& script, server::Dice& dice) {
    auto lines = dice.between(0, MOST_SCRIPTED_LINES);
    say("follow " + script.name() + " for " + std::to_string(lines) + " lines");
    script.follow(trial, [&] { return lines-- > 0; });
    if (trial.audit().players.empty() || dice.chance(0.3)) {
        trial.driver().restart(0, Settings());
        Monkey(trial, 0).findLogin();
        Scenario(trial.driver(), CORVANE_SCENARIOS).play("@sign-up Bonobo", "the scene");
    }
    if (dice.chance(0.2))
        trial.driver().restart(0, withExtensions());
}

std::vector<Script> scriptsWithUsualSettings() {
    auto scripts = Script::all();
    std::erase_if(scripts, [](const Script& script) { return script.settings() != Settings(); });
    return scripts;
}

} // namespace

MonkeyReport runMonkey(std::uint64_t seed, int inputs) {
    server::Dice dice(seed);
    Weather weather(dice.between(0, 1'000'000'000));
    Trial trial({.network = [&](const HttpRequest& request) { return weather.ruleFor(request); }});
    const auto scripts = scriptsWithUsualSettings();
    setScene(trial, scripts[seed % scripts.size()], dice);

    // Taken after the scene, so that the scene's own calls stay out of the report.
    const int callsBefore = trial.audit().callCount;
    trial.forgetReach();
    Monkey monkey(trial, dice.between(0, 1'000'000'000));
    for (int input = 0; input < inputs; ++input) {
        if (input % INPUTS_IN_A_SPELL == 0)
            weather.change();
        monkey.act();
    }
    // Filled before the way home begins, which would change the screen and could add calls.
    MonkeyReport report{.calls = trial.audit().callCount - callsBefore,
                        .reached = trial.audit().reached,
                        .mishaps = weather.mishaps,
                        .lastScreen = trial.run("texts").output};
    weather.clear();
    monkey.findWayHome();
    report.longestStep = trial.watchdog().longestWait();
    return report;
}

} // namespace corvane::stress
