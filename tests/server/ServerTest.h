#pragma once

#include "server/Areas.h"
#include "server/core/Game.h"

#include <gtest/gtest.h>

namespace corvane {
/// Lets GoogleTest show a Value.
void PrintTo(const Value& value, std::ostream* out);
} // namespace corvane

namespace corvane::server {

/// A reply as the client would read it.
struct Answer {
    Value envelope;

    /// A success without any error text.
    bool ok() const { return envelope["status"].truthy() && error().empty(); }
    bool refused() const { return envelope["status"] == false; }
    std::string error() const { return envelope["errors"].at(0).toText(); }
    std::string name() const { return envelope["method"].toText(); }
    Value operator[](std::string_view key) const { return envelope["params"][key]; }
    Value user() const { return (*this)["user"]; }
};

/// The first record of a list that has this value under this key.
inline Value recordWith(const Value& list, std::string_view key, const Value& value) {
    for (const Value& record : list.items())
        if (record[key] == value)
            return record;
    return {};
}

struct Account {
    Id id = 0;
    std::string name;
    std::string session;
};

/// A fresh world in memory, with repeatable dice and a clock that moves only by hand. A handler that throws anything
/// but a refusal fails the test.
class ServerTest : public testing::Test {
protected:
    static constexpr Time START = 1'700'000'400;
    static constexpr char BASE_URL[] = "http://127.0.0.1:1";
    static constexpr char PASSWORD[] = "open sesame";

    explicit ServerTest(std::vector<Area> areas = allAreas());

    /// Sends the arguments as they are, through the real encoding. `appSession` goes into the "app" header.
    Answer send(const std::string& method, Value::List arguments = {}, const std::string& appSession = "");
    /// Sends the account's session id, followed by the arguments.
    Answer call(const Account& account, const std::string& method, Value::List arguments = {});
    /// Makes a call of the "Mobile" service that must succeed.
    Answer ask(const Account& who, const std::string& method, Value::List arguments = {}) {
        Answer answer = call(who, "Mobile." + method, std::move(arguments));
        EXPECT_TRUE(answer.ok()) << method << ": " << answer.error();
        return answer;
    }
    bool refuses(const Account& who, const std::string& method, Value::List arguments = {}) {
        return call(who, "Mobile." + method, std::move(arguments)).refused();
    }

    Account signUp(const std::string& name, const std::string& gender = "M");
    /// A name or password as the client sends it.
    Value sealed(const std::string& text) const;

    void wait(Time seconds) { now += seconds; }
    /// The player as of now.
    Player player(Id id);
    /// Changes a player behind the game's back.
    void edit(Id id, const std::function<void(Player&)>& change);
    /// The id of a resident who is neither in jail nor in hospital just now.
    Id freeResident();
    /// The texts of a player's events, the newest first.
    std::vector<std::string> events(Id id);
    /// Whether the server has a picture at this address, or at this path from /images/ on.
    bool hasPicture(const std::string& url);

    Time now = START;
    ServerOptions options;
    /// `game->transact(...)` reaches the world itself.
    std::unique_ptr<Game> game;
};

/// Options with the pass phrases that tests use, cheap password hashes and repeatable dice.
ServerOptions testOptions();

} // namespace corvane::server
