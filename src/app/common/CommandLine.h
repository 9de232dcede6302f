#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane {

/// A program's options. It knows --help and --version by itself.
class CommandLine {
public:
    CommandLine(std::string program, std::string summary);

    /// Takes `--name VALUE` or `--name=VALUE`. `accept` may throw std::runtime_error, saying what the value must be.
    void addOption(std::string name, std::string valueName, std::string help,
                   std::function<void(const std::string&)> accept);
    void addSwitch(std::string name, std::string help, bool& isOn);

    /// Reads the arguments and returns the exit code of `body`. A bad argument, or whatever `body` throws, becomes one
    /// line on standard error and a code that is not 0.
    int run(int argumentCount, const char* const* arguments, const std::function<int()>& body);

private:
    struct Option {
        std::string name;
        std::string valueName; ///< Empty for a switch.
        std::string help;
        std::function<void(const std::string&)> accept;
    };

    void parse(const std::vector<std::string>& arguments) const;
    const Option& find(const std::string& name) const;
    std::string helpText() const;

    std::string _program;
    std::string _summary;
    std::vector<Option> _options;
};

} // namespace corvane
