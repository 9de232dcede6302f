#pragma once

#include "platform/services/Rasteriser.h"
#include "server/core/Arguments.h"
#include "server/core/Database.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace corvane::server {

class Call;
class World;
struct Player;
struct Stay;

/// How a call shows whose it is. The handler does not get the argument that does so.
enum class Access {
    Public,
    Session,  ///< The first argument is a session id.
    BlockKey, ///< The first argument is a block key.
    AppHeader ///< The "app" header holds a session id.
};

/// A function `Value handler(Call&, parameters...)` that returns its reply's params. Each parameter is read from the
/// call by its type, as Arguments.h tells; arguments beyond the last parameter are ignored.
class Handler {
public:
    using Arguments = std::span<const Value>;

    template <class... Parameters>
    Handler(Value (*function)(Call&, Parameters...))
        : _invoke([function](Call& call, [[maybe_unused]] Arguments arguments) {
              // Braces have the arguments read from left to right.
              std::tuple<Call&, std::decay_t<Parameters>...> typed{
                  call, Argument<std::decay_t<Parameters>>::read(takeFirst(arguments))...};
              return std::apply(function, std::move(typed));
          }) {}

    Value operator()(Call& call, Arguments arguments) const { return _invoke(call, arguments); }

    /// Undefined once there are none left.
    static Value takeFirst(Arguments& arguments) {
        return arguments.empty() ? Value() : std::exchange(arguments, arguments.subspan(1)).front();
    }

private:
    std::function<Value(Call&, Arguments)> _invoke;
};

struct Method {
    /// As in "Mobile.deposit". "Mobile.getUsers:jailed" takes only the calls whose argument after the session id is
    /// "jailed", and the handler does not get that argument either. So several areas can share a method.
    std::string_view name;
    Access access;
    Handler handler;
    /// If not given, the name without its service; for "BlockService", with it.
    std::string_view replyName;
};

/// For an area that keeps its methods in several files.
inline std::vector<Method> joined(std::initializer_list<std::vector<Method>> lists) {
    std::vector<Method> methods;
    for (const auto& list : lists)
        methods.insert(methods.end(), list.begin(), list.end());
    return methods;
}

/// Pictures that are computed. One is cached by its path, so a picture that changes needs a new path.
struct PictureRoute {
    /// With "avatars/", a request for /images/avatars/7/small.png has `draw` called with "7/small".
    std::string_view prefix;
    /// None, or a refusal, if there is no such picture. What it changes in the world is not kept.
    std::optional<Drawing> (*draw)(World&, std::string_view rest);
};

/// One area of the game: all that the rest of the server knows of it. Every member but the name may be left out.
struct Area {
    using PlayerHook = void (*)(World&, Player&);
    using RecordHook = void (*)(World&, const Player&, const Value& record);

    std::string_view name;
    /// Scripts that each run once in a world's life. To change the tables of worlds that exist, add one at the end.
    std::vector<Sql> schema;
    std::vector<Method> methods;
    std::vector<PictureRoute> pictures;

    /// Runs once, when the area is new to a world. The residents are there by then.
    void (*seed)(World&) = nullptr;
    /// Runs once for every player who is no resident: on signing up, or after `seed` for those who came earlier.
    PlayerHook welcome = nullptr;
    /// Runs before each call of a signed-in player, to settle what time has brought about. It is kept even if the
    /// call is then refused.
    PlayerHook catchUp = nullptr;
    /// May lower the length of a stay in jail or hospital that is about to start.
    void (*shortenStay)(World&, const Player&, Stay Player::*place, Time& length) = nullptr;

    /// Adds keys wherever a player is described: to rows of lists, profiles and the user record.
    RecordHook extendRow = nullptr;
    RecordHook extendProfile = nullptr;
    RecordHook extendUser = nullptr;
};

} // namespace corvane::server
