/*
 * Matches arguments against registered options and runs the program's body, turning exceptions
 * into an exit code. A switch is stored as an option with an empty value name whose callback sets
 * a bool. run() parses all arguments first, calling each callback as its option is met, and then
 * prints the help, prints the version or runs the body.
 */
#include "app/common/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace corvane {
namespace {

constexpr std::size_t HELP_COLUMN = 20;

int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return EXIT_SUCCESS;
}

} // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : _program(std::move(program)), _summary(std::move(summary)) {}

void CommandLine::addOption(std::string name, std::string valueName, std::string help,
                            std::function<void(const std::string&)> accept) {
    _options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(accept)});
}

void CommandLine::addSwitch(std::string name, std::string help, bool& isOn) {
    // The flag is captured by reference, so it must still exist when the arguments are parsed.
    addOption(std::move(name), {}, std::move(help), [&isOn](const std::string&) { isOn = true; });
}

int CommandLine::run(int argumentCount, const char* const* arguments, const std::function<int()>& body) {
    bool wantsHelp = false;
    bool wantsVersion = false;
    addSwitch("--help", "show this text", wantsHelp);
    addSwitch("--version", "show the version", wantsVersion);
    try {
        // Skips the program name. With an argument count of 0 the minimum keeps both ends of the
        // range equal, so nothing is read.
        parse({arguments + std::min(argumentCount, 1), arguments + argumentCount});
        // Asked only after everything is parsed, so `--help --bogus` still reports the unknown
        // option. Help wins over version.
        if (wantsHelp)
            return print(helpText());
        return wantsVersion ? print(_program + " " CORVANE_VERSION "\n") : body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", _program.c_str(), error.what());
        return EXIT_FAILURE;
    }
}

void CommandLine::parse(const std::vector<std::string>& arguments) const {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // `--port=80` splits into "--port" and "80". Only the first equals sign counts, and
        // without one npos makes substr() take the whole argument.
        const std::size_t equals = argument->find('=');
        const Option& option = find(argument->substr(0, equals));
        const bool takesValue = !option.valueName.empty();
        std::string value;
        if (equals != argument->npos)
            value = argument->substr(equals + 1);
        else if (takesValue && argument + 1 != arguments.end())
            value = *++argument;

        try {
            // One comparison catches both mistakes: an option that lacks its value (true == true)
            // and a switch that was given one (false == false).
            if (takesValue == value.empty())
                throw std::runtime_error(takesValue ? "needs a value" : "takes no value");
            option.accept(value);
        } catch (const std::runtime_error& error) {
            // Puts the option's name before the text, also for what `accept` threw, as in "--port
            // needs a value".
            throw std::runtime_error(option.name + " " + error.what());
        }
    }
}

const CommandLine::Option& CommandLine::find(const std::string& name) const {
    for (const Option& option : _options)
        if (option.name == name)
            return option;
    throw std::runtime_error("unknown option " + name + " (--help lists them)");
}

std::string CommandLine::helpText() const {
    std::string text = "Usage: " + _program + " [OPTION]...\n" + _summary + "\n\n";
    for (const Option& option : _options) {
        std::string usage = "  " + option.name + " " + option.valueName;
        // "  --port N" has 10 characters and is padded to 20. A usage of 20 or more gets a single
        // space, so it never runs into its help text.
        usage.resize(std::max(usage.size() + 1, HELP_COLUMN), ' ');
        text += usage + option.help + "\n";
    }
    return text;
}

} // namespace corvane
