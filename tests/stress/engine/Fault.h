#pragma once

#include <stdexcept>

namespace corvane::stress {

/// Something that must always hold does not.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void insist(bool holds, const std::string& complaint) {
    if (!holds)
        throw Fault(complaint);
}

} // namespace corvane::stress
