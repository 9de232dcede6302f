/*
 * Plays a script, from a file or standard input, through a Scenario built on the Driver that
 * runWithDriver passes to the callback.
 */
#include "app/client/ClientOptions.h"
#include "app/common/CommandLine.h"
#include "drive/engine/DriverProgram.h"
#include "drive/engine/Scenario.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

using namespace corvane;

int main(int argumentCount, char** arguments) {
    CommandLine commandLine("corvane-scenario",
                            "Plays a script of corvane-drive's commands and @ directives, up to the first that fails.");
    ClientOptions options;
    std::filesystem::path file;
    commandLine.addOption("--play", "FILE", "the script; without one, standard input", [&](const std::string& value) {
        file = value;
        // For a/b.txt this is a/b.ini, used only if it exists and options names no settings file
        // yet.
        const auto beside = std::filesystem::path(file).replace_extension(".ini");
        if (options.settingsFile.empty() && std::filesystem::exists(beside))
            options.settingsFile = beside;
    });

    return runWithDriver(commandLine, options, argumentCount, arguments, [&](Driver& driver) {
        // A bare file name has an empty parent_path, hence absolute() first; standard input has no
        // directory, so CORVANE_SCENARIOS takes its place.
        Scenario scenario(driver, file.empty() ? CORVANE_SCENARIOS : std::filesystem::absolute(file).parent_path());
        scenario.onOutput = [](const std::string& lines) { std::cout << lines << std::flush; };
        if (file.empty())
            scenario.play({std::istreambuf_iterator(std::cin), {}}, "input");
        else
            scenario.playFile(file);
        return EXIT_SUCCESS;
    });
}
