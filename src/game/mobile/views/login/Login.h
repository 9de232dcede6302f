#pragma once

#include <string>
#include <tuple>

namespace corvane {

/// A name and the password that goes with it.
struct Login {
    std::string name;
    std::string password;

    bool operator<(const Login& other) const { return std::tie(name, password) < std::tie(other.name, other.password); }
};

} // namespace corvane
