#pragma once

#include "drive/engine/Driver.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

/// Plays a script of driver commands and @ directives, up to the first that fails. See tools/drive/README.md.
class Scenario {
public:
    /// Files that directives name are looked for in `directory`, and then in each one above it.
    Scenario(Driver& driver, std::string directory) : _driver(driver), _directory(std::move(directory)) {}

    /// Throws std::runtime_error, which tells the line, what went wrong and the texts on the screen.
    void play(const std::string& script, const std::string& source);
    void playFile(const std::string& path);

    /// Gets what commands print.
    std::function<void(const std::string&)> onOutput;
    /// Carries out each command in the driver's place.
    std::function<Driver::Answer(const std::string& line)> run;
    /// Carries out a directive other than @restart, and says whether it knew it. The others play steps.
    std::function<bool(const std::string& name, const std::string& arguments)> onDirective;

private:
    void playLine(const std::string& line);
    void restart(const std::string& arguments);
    void playSteps(const std::string& name, const std::string& arguments);
    std::string findFile(const std::string& name) const;

    Driver& _driver;
    std::string _directory;
    int _depth = 0;
};

} // namespace corvane
