#pragma once

#include <string>
#include <string_view>

namespace corvane {

class Driver;

/// Carries out one command line and returns what it prints. Throws std::runtime_error when it fails.
std::string carryOut(Driver& driver, std::string_view line);

/// A span of time as a command gives it. Throws std::runtime_error for anything else.
double parseSeconds(const std::string& text);

} // namespace corvane
