/*
 * Plays scripts line by line: commands go to the driver, or to `run` if set, and lines with @
 * restart the application, go to `onDirective` or play a file of steps. Such a file goes through
 * play() again, so scripts nest, and `_depth` counts how far. Each level that an error passes
 * through puts its own source and line in front, so the message reads from the outermost script
 * inwards.
 */
#include "drive/engine/Scenario.h"

#include "drive/engine/Commands.h"
#include "platform/data/Text.h"
#include "platform/services/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane {
namespace {

constexpr int MAX_DEPTH = 8;

std::string readScript(const std::string& path) {
    std::ostringstream script;
    // Inserting no characters counts as a failure, so an empty file is refused like one that is
    // missing.
    if (!(script << std::ifstream(path).rdbuf()))
        throw std::runtime_error("cannot read " + path);
    return script.str();
}

} // namespace

void Scenario::playFile(const std::string& path) {
    play(readScript(path), path);
}

void Scenario::play(const std::string& script, const std::string& source) {
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            playLine(line);
        } catch (const std::runtime_error& error) {
            // The exception skips the decrement in playSteps(), so the count starts afresh for the
            // next script.
            _depth = 0;
            throw std::runtime_error(source + ":" + std::to_string(number) + ": " + text::trim(line) + "\n" +
                                     error.what());
        }
    }
}

void Scenario::playLine(const std::string& line) {
    if (const std::string directive = text::trim(line); directive.starts_with('@')) {
        // "@wait-for 5 x" gives the name "wait-for" and the arguments " 5 x", with the blank in
        // front. Without a blank the length is out of range and the name takes the whole line.
        const std::string name = directive.substr(1, directive.find(' ') - 1);
        const std::string arguments = directive.substr(1 + name.size());
        if (name == "restart")
            return restart(arguments);
        if (!onDirective || !onDirective(name, arguments))
            playSteps(name, arguments);
        return;
    }
    if (!Driver::isCommand(line))
        return;
    const Driver::Answer answer = run ? run(line) : _driver.run(line);
    if (!answer)
        throw std::runtime_error("error: " + answer.error + "\nOn the screen:\n" + _driver.run("texts").output);
    if (onOutput)
        onOutput(answer.output);
}

void Scenario::restart(const std::string& arguments) {
    double secondsAway = 0;
    std::optional<Settings> settings;
    std::istringstream words(arguments);
    // The words may come in either order, and the last of each kind wins. Without any, no time
    // passes and the settings stay.
    for (std::string word; words >> word;) {
        if (word.ends_with(".ini"))
            settings = readSettingsFile(findFile(word));
        else
            secondsAway = parseSeconds(word);
    }
    _driver.restart(secondsAway, settings);
}

void Scenario::playSteps(const std::string& name, const std::string& arguments) {
    const std::string path = findFile(name + ".steps");
    std::string script = readScript(path);
    std::istringstream words(arguments);
    int position = 0;
    // The first word replaces each {1}, the second each {2}. If the next number is still in the
    // script after the last word, an argument is missing. Words without a placeholder are ignored.
    for (std::string word; words >> word;)
        script = text::replaceAll(script, "{" + std::to_string(++position) + "}", word);
    if (text::contains(script, "{" + std::to_string(position + 1) + "}"))
        throw std::runtime_error("error: an argument is missing");
    // The ninth level fails, which stops steps that would otherwise play themselves for ever.
    if (++_depth > MAX_DEPTH)
        throw std::runtime_error("error: these steps include themselves");
    play(script, path);
    --_depth;
}

std::string Scenario::findFile(const std::string& name) const {
    // The nearest folder wins. The search starts at `_directory` even for steps named inside other
    // steps, and the root is still looked at before it gives up.
    for (auto folder = std::filesystem::absolute(_directory);; folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / name))
            return folder / name;
        if (!folder.has_relative_path())
            throw std::runtime_error("error: there is no " + name + " in or above " + _directory);
    }
}

} // namespace corvane
