/*
 * Lists the cities for anyone, moves a signed-in player to another city for a fare, and adds the
 * name of a player's city to a profile.
 */
#include "server/actions/Methods.h"
#include "server/core/Call.h"
#include "server/core/Content.h"

namespace corvane::server {
namespace {

Value getCities(Call&) {
    return Value::record({{"cities", content("cities")}});
}

Value travel(Call& call, Id id) {
    const Value city = requireById(content("cities"), id, "No train goes there.");
    const std::string name = city["name"].toText();
    Player& me = call.me();
    me.requireFree();
    require(me.city != id, "You are already in " + name + ".");
    require(me.level >= city["level"].toInt64(), "You must be level " + city["level"].toText() + " to go there.");
    // Every check stands above this line, so a trip refused there costs nothing. The fare comes
    // before the move: should take refuse it, the player is still in the old city.
    me.cash.take(city["cost"].toInt64());
    me.city = id;
    return message("You pay " + moneyText(city["cost"].toInt64()) + " and take the night train to " + name + ".");
}

} // namespace

void addLocation(World&, const Player& player, const Value& profile) {
    profile.set("city", findById(content("cities"), player.city)["name"]);
}

std::vector<Method> travelMethods() {
    return {
        {"Mobile.getCities", Access::Public, getCities},
        {"Mobile.travel", Access::Session, travel},
    };
}

} // namespace corvane::server
