#pragma once

#include "platform/data/Value.h"

#include <stdexcept>
#include <string>

namespace corvane::server {

/// Thrown to turn a call down: whatever it changed is undone, and the player is shown the text.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& text, Value params = {}) : runtime_error(text), params(std::move(params)) {}

    Value params; ///< What the reply is to carry all the same.
};

inline void require(bool condition, std::string_view otherwise) {
    if (!condition)
        throw Refusal(std::string(otherwise));
}

} // namespace corvane::server
