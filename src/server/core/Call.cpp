/*
 * Finds the player behind a call by the id that signing in stored, and builds message-only
 * replies.
 */
#include "server/core/Call.h"

namespace corvane::server {

Player& Call::me() {
    if (_caller == 0)
        throw std::logic_error("a public method has no caller");
    return players.get(_caller);
}

Value message(const std::string& text) {
    return Value::record({{"msg", text}});
}

} // namespace corvane::server
