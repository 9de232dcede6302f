/*
 * Finds the scenarios on disk and plays one in a trial in either of two ways. test plays it with
 * its expectations and then records the methods it reached; follow passes over the expectations,
 * asks before a line whether to go on, and tells whether the script kept its track. The record
 * ties the two together, as recordedMethods needs the file that test writes.
 */
#include "stress/engine/Script.h"

#include "drive/engine/Scenario.h"
#include "platform/data/Text.h"
#include "platform/display/TextField.h"
#include "platform/services/SettingsFile.h"
#include "server/Areas.h"
#include "stress/engine/Fault.h"
#include "stress/engine/NetworkDirective.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace corvane::stress {
namespace {

namespace fs = std::filesystem;

/// Leaves a scenario, which takes any std::runtime_error for a failure.
struct Leave {
    bool isOnTrack;
};

bool isExpectation(const std::string& line) {
    const std::string command = text::trim(line);
    return command.starts_with("expect") || command.starts_with("reject") || command.starts_with("color");
}

// Without its expectations a script can go on after the focus has landed in another field, so a
// line with the password is held back if the focused field would show it. With no field in focus
// the line passes.
bool wouldGivePasswordAway(Trial& trial, const std::string& line) {
    const auto field = trial.stage().focus();
    return text::contains(line, PASSWORD) && field && !field->displayAsPassword();
}

auto networkDirectives(Trial& trial) {
    return [&trial](const std::string& name, const std::string& arguments) {
        return playNetworkDirective(trial.network(), name, arguments);
    };
}

} // namespace

std::vector<Script> Script::all() {
    // A set, because the directory is walked in no fixed order and runMonkey picks a script by its
    // position.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(CORVANE_SCENARIOS))
        if (entry.path().extension() == ".drive")
            names.insert(entry.path().lexically_relative(CORVANE_SCENARIOS));
    return {names.begin(), names.end()};
}

std::string Script::path() const {
    return fs::path(CORVANE_SCENARIOS) / _name;
}

std::string Script::recordPath() const {
    return (fs::path(CORVANE_RECORDS) / _name).replace_extension(".reached");
}

Settings Script::settings() const {
    const auto file = fs::path(path()).replace_extension(".ini");
    return fs::exists(file) ? readSettingsFile(file) : Settings();
}

void Script::test() const {
    // The old record goes first, so a test that fails after this leaves none, and recordedMethods
    // throws instead of reading a stale one.
    fs::remove(recordPath());
    Trial trial({.settings = settings()});
    Scenario scenario(trial.driver(), fs::path(path()).parent_path());
    scenario.run = [&](const std::string& line) { return trial.run(line); };
    scenario.onDirective = networkDirectives(trial);
    scenario.playFile(path());
    trial.checkWithWorld();

    fs::create_directories(fs::path(recordPath()).parent_path());
    std::ofstream(recordPath()) << textOf(trial.audit().reached) << '\n';
}

Methods Script::recordedMethods() const {
    // The names are read back by the spaces that textOf puts between them.
    std::ifstream record(recordPath());
    insist(record.is_open(), _name + " has not passed yet: run its test first");
    return {std::istream_iterator<std::string>(record), {}};
}

bool Script::follow(Trial& trial, const std::function<bool()>& goesOn) const {
    Scenario scenario(trial.driver(), fs::path(path()).parent_path());
    scenario.onDirective = networkDirectives(trial);
    scenario.run = [&](const std::string& line) {
        // Asked before the line is run; leaving here counts as on track.
        if (!goesOn())
            throw Leave{true};
        // An expectation passes without being run, and the password check has to come before
        // trial.run, which would already have typed the line.
        if (!isExpectation(line) && (wouldGivePasswordAway(trial, line) || !trial.run(line)))
            throw Leave{false};
        return Driver::Answer{};
    };
    try {
        scenario.playFile(path());
        return true;
    } catch (const Leave& leave) {
        return leave.isOnTrack;
    }
}

Methods allMethods() {
    Methods methods;
    for (const server::Area& area : server::allAreas())
        for (const server::Method& method : area.methods)
            methods.emplace(method.name);
    return methods;
}

std::string textOf(const Methods& methods) {
    std::string text;
    for (const std::string& method : methods)
        text += (text.empty() ? "" : " ") + method;
    return text;
}

// set_difference needs both sides sorted, so Methods has to stay an ordered set.
Methods operator-(const Methods& these, const Methods& without) {
    Methods rest;
    std::ranges::set_difference(these, without, std::inserter(rest, rest.end()));
    return rest;
}

} // namespace corvane::stress
