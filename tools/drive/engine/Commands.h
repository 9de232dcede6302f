#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

class Driver;

/// A command makes no sense, or cannot be carried out on the screen as it is.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries out one command line and returns what it prints. Throws CommandError when it fails.
std::string carryOut(Driver& driver, std::string_view line);

/// A span of time as a command gives it. Throws CommandError for anything else.
double parseSeconds(const std::string& text);

} // namespace corvane
