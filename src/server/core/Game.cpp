/*
 * Answers calls and computes pictures on one shared world, taking turns under a mutex. A request
 * is matched to a method, its caller is signed in and caught up with the time that has passed, the
 * handler runs, and the result is committed and wrapped in an envelope. A Refusal becomes an error
 * text in an otherwise normal reply, with the changes since the latest savepoint undone. Any other
 * exception from a call skips the commit, is reported, and gives the client a general apology.
 */
#include "server/core/Game.h"

#include "platform/data/Assets.h"
#include "server/core/CallObserver.h"
#include "server/core/Keys.h"
#include "server/core/PlayerRecords.h"
#include "server/core/WorldFile.h"

#include <random>

namespace corvane::server {
namespace {

constexpr std::string_view PICTURE_FOLDER = "/images/";
constexpr std::string_view PICTURE_SUFFIX = ".png";

Value header(const remoting::Request& request, std::string_view name) {
    return Value::record(request.headers)[name];
}

// A reply name set in the table wins. Otherwise the part from ':' on is dropped, then the service
// up to the first dot: "Shop.buy:gem" gives "buy". BlockService names keep their service, and a
// name without a dot stays whole.
std::string replyNameOf(const Method& method) {
    if (!method.replyName.empty())
        return std::string(method.replyName);
    const auto name = method.name.substr(0, method.name.find(':'));
    return std::string(name.starts_with("BlockService.") ? name : name.substr(name.find('.') + 1));
}

std::unique_ptr<WorldState> openState(const ServerOptions& options, std::vector<Area> areas, std::string baseUrl) {
    const std::string path = prepareWorldFile(options.dataDirectory);
    try {
        const Dice dice(options.diceSeed.value_or(std::random_device()()));
        std::unique_ptr<WorldState> state(
            new WorldState{options, std::move(areas), std::move(baseUrl), Database(path), dice});
        openWorld(*state);
        return state;
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use the world in " + path + ": " + error.what());
    }
}

} // namespace

Game::Game(const ServerOptions& options, std::vector<Area> areas, std::string baseUrl)
    : _state(openState(options, std::move(areas), std::move(baseUrl))) {
    // _methods points into _state->areas, so that list must not change once this loop has run.
    for (const Area& area : _state->areas)
        for (const Method& method : area.methods)
            if (!_methods.emplace(method.name, &method).second)
                throw std::logic_error("two handlers for " + std::string(method.name));
}

remoting::Reply Game::answer(const remoting::Request& request) {
    remoting::Reply reply = replyTo(request);
    // The lock is already released here, so several threads may be in onAnswer() at once.
    if (CallObserver* observer = _state->options.observer)
        observer->onAnswer(request, reply);
    return reply;
}

remoting::Reply Game::replyTo(const remoting::Request& request) {
    const Value requestId = header(request, "request")["id"].toText();
    const auto route = findRoute(request);
    if (!route)
        return {Value::record({{"requestID", requestId}, {"description", "There is no such method."}}), true,
                request.responseName};
    const Outcome outcome = performOrApologise(*route);
    const Value envelope = Value::record({
        {"requestID", requestId},
        {"method", outcome.replyName},
        {"status", outcome.succeeded},
        {"curtime", outcome.time},
        {"errors", outcome.errors},
        {"params", outcome.params},
    });
    return {envelope, false, request.responseName};
}

// Looks first for a method whose name is joined by ':' to the second argument. A request for
// "Shop.buy" with the arguments key, "gem", 5 finds "Shop.buy:gem" if there is one, and its
// handler gets only the 5. Otherwise the plain name decides, and the method's access tells where
// the key is.
std::optional<Game::Route> Game::findRoute(const remoting::Request& request) const {
    Handler::Arguments arguments = request.arguments;
    if (request.arguments.size() >= 2)
        if (const auto shared = _methods.find(request.method + ':' + arguments[1].toText()); shared != _methods.end())
            return Route{shared->second, arguments[0], arguments.subspan(2)};

    const auto found = _methods.find(request.method);
    // A request that spells out the ':' itself finds nothing here, since only the branch above
    // takes the selector off the arguments.
    if (found == _methods.end() || request.method.find(':') != std::string::npos)
        return std::nullopt;
    const Access access = found->second->access;
    const bool keyComesFirst = access == Access::Session || access == Access::BlockKey;
    // Methods of other kinds use the session id from the "app" header. For a public one it is
    // never checked, as signIn() returns first.
    const Value key = keyComesFirst ? Handler::takeFirst(arguments) : header(request, "app")["sessionid"];
    return Route{found->second, key, arguments};
}

Game::Outcome Game::performOrApologise(const Route& route) {
    // Held for the whole call, so that no other call or computed picture comes between its steps.
    const std::scoped_lock lock(_mutex);
    try {
        return perform(route);
    } catch (const std::exception& error) {
        // The details go to the server's own report, while the client gets a fixed text.
        _state->options.reportError(std::string(route.method->name) + " failed: " + error.what());
        return {replyNameOf(*route.method), toInt64(_state->options.clock()), false,
                Value::list({"Something went wrong on the server. Nothing was changed."}), Value::record()};
    }
}

Game::Outcome Game::perform(const Route& route) {
    Call call(*_state);
    call.answerAs(replyNameOf(*route.method));
    // `errors` is the call's own list, not a copy, so what reportSetback() adds later still
    // reaches the reply.
    Outcome outcome{.time = call.now, .errors = call._errors};
    // runHandler() sets a second savepoint of the same name, and ROLLBACK TO picks the latest. A
    // refusal while signing in therefore goes back to here, one from the handler only to the
    // second.
    call.db.run("SAVEPOINT attempt");
    try {
        signIn(call, route);
        outcome.params = runHandler(call, route);
    } catch (const Refusal& refusal) {
        call.db.run("ROLLBACK TO attempt");
        // The rollback reaches only the database, so the players held in memory have to be dropped
        // as well.
        call.players.forget();
        outcome = {
            .time = call.now, .succeeded = false, .errors = Value::list({refusal.what()}), .params = refusal.params};
    }
    if (CallObserver* observer = call.options.observer)
        observer->afterHandler(call, outcome.succeeded);
    // A record of its own, since the handler may have returned content that everyone shares.
    outcome.params = Value::record(outcome.params.members());
    // The id is 0 for a public method, and also when ownerOfKey() threw before it could be stored.
    // A caller refused by the handler is still signed in and gets a user record.
    if (call._caller != 0)
        outcome.params.set("user", userRecord(call, call.me()));
    // Read this late because the handler may have called answerAs(), and because a refusal
    // replaces the whole outcome.
    outcome.replyName = call._replyName;
    call.commit();
    return outcome;
}

void Game::signIn(Call& call, const Route& route) {
    const Access access = route.method->access;
    if (access == Access::Public)
        return;
    // Stored before anything else, as me() throws while the id is 0.
    call._caller = ownerOfKey(call, route.key.toText(), access == Access::BlockKey ? KeyKind::Block : KeyKind::Session);
    call.me().lastSeen = call.now;
    call.runHooks(&Area::catchUp, call.me());
}

Value Game::runHandler(Call& call, const Route& route) {
    // A refusal goes back only to here: what the passing of time brought about is not the call's doing.
    call.players.save();
    if (CallObserver* observer = call.options.observer)
        observer->beforeHandler(call, *route.method, route.arguments);
    // Has to follow save(), so that lastSeen and the catch-up lie before the point a refusal
    // returns to. What the handler writes lies behind it.
    call.db.run("SAVEPOINT attempt");
    return route.method->handler(call, route.arguments);
}

// "/images/items/crowbar.png" becomes "items/crowbar" and then the asset
// "world/images/items/crowbar.svg". A fixed asset wins over a computed picture and needs no lock.
std::optional<Drawing> Game::drawing(std::string_view urlPath) {
    if (!urlPath.starts_with(PICTURE_FOLDER) || !urlPath.ends_with(PICTURE_SUFFIX))
        return std::nullopt;
    std::string_view path = urlPath.substr(PICTURE_FOLDER.size());
    // Cannot cut into the folder's name, since that ends in '/' and the suffix has none. The
    // shortest match, "/images/.png", leaves an empty path.
    path.remove_suffix(PICTURE_SUFFIX.size());
    if (const auto svg = Assets::find("world/images/" + std::string(path) + ".svg"))
        return Drawing{{{std::string(*svg)}}};
    for (const Area& area : _state->areas)
        for (const PictureRoute& route : area.pictures)
            if (auto computed = computeDrawing(route, path))
                return computed;
    return std::nullopt;
}

// The prefix is compared before locking, so routes that do not match never wait for a running
// call. A refusal counts as no picture, and drawing() goes on to the next route.
std::optional<Drawing> Game::computeDrawing(const PictureRoute& route, std::string_view path) {
    if (!path.starts_with(route.prefix))
        return std::nullopt;
    const std::scoped_lock lock(_mutex);
    try {
        // Unlike in transact(), no commit follows, so `draw` is for reading.
        World world(*_state);
        return route.draw(world, path.substr(route.prefix.size()));
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

// An exception from `work` skips the commit and passes on to whoever called. The mutex is not
// recursive, so `work` must not call answer() or transact() on the same Game, or it would wait for
// itself.
void Game::transact(const std::function<void(World&)>& work) {
    const std::scoped_lock lock(_mutex);
    World world(*_state);
    work(world);
    world.commit();
}

} // namespace corvane::server
