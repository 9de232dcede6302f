#pragma once

#include "server/core/World.h"

namespace corvane::server {

/// The world as a handler sees it: with a caller, and a reply in the making.
class Call : public World {
public:
    using World::World;

    /// The signed-in caller. A public method has none.
    Player& me();

    /// Gives the reply another name than the table does, also if the call is refused later.
    void answerAs(std::string name) { _replyName = std::move(name); }
    /// Bad news that is no refusal: the reply carries the text as an error, yet succeeds, and its changes are kept.
    void reportSetback(const std::string& text) { _errors.push(text); }

private:
    friend class Game;

    Id _caller = 0;
    std::string _replyName;
    Value _errors = Value::list();
};

/// The params of a reply that only has something to say: {msg: text}.
Value message(const std::string& text);

} // namespace corvane::server
