/*
 * Drives a whole game in memory through the encoding of requests and replies. call() puts the
 * session in front of the arguments and hands over to send(), which encodes and decodes both the
 * request and the reply around game->answer(). Helpers such as edit() and events() go past the
 * calls and work on the world in a transaction. The game takes its time from the fixture's now, so
 * a wait() counts from the next call on.
 */
#include "server/ServerTest.h"

#include "platform/data/Credential.h"

namespace corvane {

void PrintTo(const Value& value, std::ostream* out) {
    // Text gets quotes, so that a failed comparison shows "1" and 1 as different.
    if (!value.identity()) {
        *out << (value.isText() ? '"' + value.toText() + '"' : value.isNothing() ? "nothing" : value.toText());
        return;
    }
    *out << "{";
    for (const auto& [key, member] : value.members())
        *out << ' ' << key << ": " << testing::PrintToString(member);
    *out << " }";
}

} // namespace corvane

namespace corvane::server {

ServerOptions testOptions() {
    return {
        .settings = {.loginPassPhrase = "login phrase",
                     .avatarPassPhrase = "avatar phrase",
                     .localMinimumVersion = "1.5",
                     .localCurrentVersion = "2.1"},
        .reportError = [](const std::string& line) { ADD_FAILURE() << line; },
        .diceSeed = 1,
        .passwordCost = 1,
    };
}

ServerTest::ServerTest(std::vector<Area> areas) : options(testOptions()) {
    // The clock reads now afresh at each call and must be set before the game is built from the
    // options. The header declares now before game, so it outlives the game that reads it.
    options.clock = [this] { return static_cast<double>(now); };
    game = std::make_unique<Game>(options, std::move(areas), BASE_URL);
}

Answer ServerTest::send(const std::string& method, Value::List arguments, const std::string& appSession) {
    const Value::Members headers = {{"request", Value::record({{"id", "the request"}})},
                                    {"app", Value::record({{"sessionid", appSession}})}};
    const auto request = remoting::decodeRequest(remoting::encodeRequest({method, std::move(arguments), headers}));
    const auto reply = remoting::decodeReply(remoting::encodeReply(game->answer(request)));
    // A refusal is an ordinary reply with a false status; a fault means that the method was not
    // answered at all.
    EXPECT_FALSE(reply.isFault) << "nothing answers " << method;
    return {reply.body};
}

Answer ServerTest::call(const Account& account, const std::string& method, Value::List arguments) {
    arguments.insert(arguments.begin(), account.session);
    return send(method, std::move(arguments), account.session);
}

Account ServerTest::signUp(const std::string& name, const std::string& gender) {
    const Answer answer =
        send("Mobile.register", {sealed(name), sealed(PASSWORD), sealed(PASSWORD), name + "@example.com", gender});
    EXPECT_EQ(answer.error(), "");
    Account account{.name = name, .session = answer["session"].toText()};
    // The id is fetched with a second call, made with the new session.
    account.id = call(account, "Mobile.loadUser").user()["id"].toInt64();
    return account;
}

Value ServerTest::sealed(const std::string& text) const {
    return credential::urlEncode(credential::encrypt(text, options.settings.loginPassPhrase, options.clock() * 1000));
}

Player ServerTest::player(Id id) {
    Player copy;
    // The change only copies, so the result is a snapshot that later events in the game do not
    // alter.
    edit(id, [&](const Player& current) { copy = current; });
    return copy;
}

void ServerTest::edit(Id id, const std::function<void(Player&)>& change) {
    game->transact([&](World& world) { change(world.players.get(id)); });
}

Id ServerTest::freeResident() {
    Id id = 0;
    game->transact([&](World& world) {
        // Both columns hold the time at which a stay ends, so ?1 is bound once, to now, and serves
        // for the two of them.
        id =
            world.db.integer("SELECT max(id) FROM players WHERE resident AND jailed <= ?1 AND hospitalized <= ?1", now);
    });
    return id;
}

std::vector<std::string> ServerTest::events(Id id) {
    std::vector<std::string> texts;
    game->transact([&](World& world) {
        for (const Value& row : world.db.rows("SELECT text FROM events WHERE player = ? ORDER BY id DESC", id).items())
            texts.push_back(row["text"].toText());
    });
    return texts;
}

bool ServerTest::hasPicture(const std::string& url) {
    return game->drawing(url.starts_with(BASE_URL) ? url.substr(std::string_view(BASE_URL).size()) : url).has_value();
}

} // namespace corvane::server
