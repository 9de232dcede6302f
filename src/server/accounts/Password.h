#pragma once

#include <string>

namespace corvane::server {

/// A salted scrypt hash, with the cost it was made at so that the cost can be raised later.
struct PasswordHash {
    int cost;
    std::string salt;
    std::string hash;

    static PasswordHash of(const std::string& password, int cost);
    bool matches(const std::string& password) const;
};

} // namespace corvane::server
