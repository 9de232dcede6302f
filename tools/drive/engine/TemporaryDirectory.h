#pragma once

#include <string>

namespace corvane {

/// A new, empty directory that is removed again with all that is in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace corvane
