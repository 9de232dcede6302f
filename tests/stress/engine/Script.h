#pragma once

#include "stress/engine/Trial.h"

namespace corvane::stress {

/// A file below tests/scenarios, as the trials use it.
class Script {
public:
    /// As in "shell/sign-up.drive".
    explicit Script(std::string name) : _name(std::move(name)) {}
    /// In the order of their names.
    static std::vector<Script> all();

    const std::string& name() const { return _name; }
    Settings settings() const;

    /// Plays it as the test that it is, and records which methods it reached. Throws std::runtime_error.
    void test() const;
    /// What the last test() recorded. Throws Fault if there has been none.
    Methods recordedMethods() const;

    /// Gives its inputs, and passes over what it expects, for as long as `goesOn` says before each. False if it comes
    /// to an input that the screen has no place for.
    bool follow(Trial& trial, const std::function<bool()>& goesOn) const;

private:
    std::string path() const;
    std::string recordPath() const;

    std::string _name;
};

/// The server's table.
Methods allMethods();

/// As in "Mobile.a Mobile.b".
std::string textOf(const Methods& methods);
Methods operator-(const Methods& these, const Methods& without);

} // namespace corvane::stress
