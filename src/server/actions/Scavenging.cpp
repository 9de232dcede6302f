// Every turn draws one entry of assets/world/scavenging.json, whose figures are ranges of [least, most].

#include "server/actions/Methods.h"
#include "server/actions/Outcomes.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/economy/Goods.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr Time STAY = 2 * MINUTE;
/// Cash and experience grow by their base for every so many levels.
constexpr Int LEVELS_PER_STEP = 3;

/// Never the same story twice in a row.
Value drawEncounter(Dice& dice, const Value& previous) {
    Value::List encounters = content("scavenging").items();
    std::erase_if(encounters, [&](const Value& encounter) { return encounter["msg"] == previous["msg"]; });
    Int total = 0;
    for (const Value& encounter : encounters)
        total += encounter["weight"].toInt64();
    Int ticket = dice.between(1, total);
    return *std::ranges::find_if(
        encounters, [&](const Value& encounter) { return (ticket -= encounter["weight"].toInt64()) <= 0; });
}

/// 0 for a range that is not there.
Int roll(Call& call, const Value& range) {
    return range.isList() ? call.dice.between(range.at(0).toInt64(), range.at(1).toInt64()) : 0;
}

Int rollForLevel(Call& call, const Value& range) {
    return roll(call, range) * (1 + call.me().level / LEVELS_PER_STEP);
}

// These two put their figures into `result`, and give what there is to add to the story.

std::string collectGains(Call& call, const Value& encounter, const Value& result) {
    if (const Int cash = rollForLevel(call, encounter["cash"])) {
        call.me().cash.add(cash);
        result.set("item",
                   Value::record({{"name", "Cash"}, {"image", call.pictureUrl("items/cash")}, {"quantity", cash}}));
    }
    if (encounter.has("item")) {
        const Item& item = itemNamed(encounter["item"].toText());
        const Int quantity = std::max<Int>(1, roll(call, encounter["quantity"]));
        giveGoods(call, call.me(), item, quantity);
        result.set("item", itemRecord(call, item, quantity));
        return " You find " + goodsText(item, quantity) + ".";
    }
    const Int experience = rollForLevel(call, encounter["exp"]);
    result.set("exp", experience);
    return gainExperience(call, call.me(), experience);
}

std::string sufferLosses(Call& call, const Value& encounter, const Value& result) {
    Player& me = call.me();
    const Int mugged = std::min(rollForLevel(call, encounter["mugged"]), me.cash.amount());
    me.cash.take(mugged);
    result.set("mugged", mugged);

    // Damage is given in hundredths of the player's health.
    const Int damage = std::min(roll(call, encounter["damage"]) * me.health.max / 100, me.health.value);
    me.health.drain(damage);
    result.set("damage", damage);

    result.set("jail", encounter.has("jail") ? 1 : 0);
    if (encounter.has("jail"))
        return sendToJail(call, me, STAY, encounter["jail"].toText());
    if (encounter.has("hospital"))
        return sendToHospital(call, me, STAY, encounter["hospital"].toText());
    return damage > 0 && me.health.value == 0 ? sendToHospital(call, me, STAY, "Tried one alley too many") : "";
}

Value scavengeOnce(Call& call, const Value& encounter) {
    call.me().turns.spend(1);
    Value result = Value::record({{"type", encounter["type"]}});
    std::string story = encounter["msg"].toText();
    story += collectGains(call, encounter, result);
    story += sufferLosses(call, encounter, result);
    result.set("msg", story);
    return result;
}

/// Jail or hospital ends the outing, and the turns that are left stay the player's.
Value explore(Call& call, Int count) {
    call.me().requireFree();
    require(count > 0, "You can't scavenge 0 times.");
    require(count <= call.me().turns.value, "You don't have enough turns.");
    const Value results = Value::list();
    for (Value encounter; count > 0 && call.me().isFree(); --count) {
        encounter = drawEncounter(call.dice, encounter);
        results.push(scavengeOnce(call, encounter));
    }
    return Value::record({{"results", Value::record({{"results", results}})}});
}

} // namespace

std::vector<Method> scavengingMethods() {
    return {{"Mobile.explore", Access::Session, explore}};
}

} // namespace corvane::server
