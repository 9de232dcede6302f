#pragma once

#include <stdexcept>

namespace corvane {

/// What every decoder in this folder throws for input that is malformed, cut short or too large.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvane
