/*
 * Lists the crimes and plays out an attempt at one. An attempt costs nerve first; then one roll,
 * weighted by the player's will, level and luck, decides between money with experience and a
 * failure that can end in jail or in hospital. The crime definitions are shared content, so the
 * listing strips a copy while the attempt only reads them.
 */
#include "platform/data/Text.h"
#include "server/actions/Methods.h"
#include "server/actions/Outcomes.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/economy/Buffs.h"
#include "server/economy/Goods.h"

namespace corvane::server {
namespace {

constexpr double LOOT_CHANCE = 0.08;
// Of the crimes that fail. The rest cost only their nerve.
constexpr double ARREST_SHARE = 0.35;
constexpr double INJURY_SHARE = 0.15;
constexpr Int NERVE_PER_MINUTE_HELD = 6;

Value getCrimes(Call&) {
    const Value crimes = copyOf(content("crimes"));
    // The formula stays in the record, unlike the outcome texts and the loot, which would tell the
    // player beforehand what can happen.
    for (const Value& crime : crimes.items())
        for (const char* secret : {"success", "failure", "loot"})
            crime.erase(secret);
    return Value::record({{"crimes", crimes}});
}

/// The figure behind the client's difficulty label, taken as a percentage: "Very Easy" cannot fail.
double chanceOfSuccess(Call& call, const Value& formula) {
    const Player& me = call.me();
    // With will 100 and a constant of 2 the first part is 50; level 5 against a constant of 5
    // leaves it at 50, a chance of 0.5 before luck. The product is not capped here.
    const double odds = static_cast<double>(me.will.value) / formula["willConstant"].toNumber() *
                        static_cast<double>(me.level) / formula["levelConstant"].toNumber();
    return odds / 100 * buffFactor(call, me, "luck");
}

/// The item record of what turned up besides the money; undefined if nothing did.
Value findLoot(Call& call, const Value& crime) {
    if (!crime.has("loot") || !call.dice.chance(LOOT_CHANCE * buffFactor(call, call.me(), "luck")))
        return {};
    const Item& item = itemNamed(crime["loot"].toText());
    giveGoods(call, call.me(), item);
    Value record = itemRecord(call, item, 1);
    record.set("msg", "You also come away with " + goodsText(item, 1));
    return record;
}

// The story goes out twice, as the reply's message and inside the crime record. Loot is told
// separately, in the message of its own item record.
Value succeed(Call& call, const Value& crime) {
    Player& me = call.me();
    const Int money = crime["money"].toInt64();
    const Int experience = crime["exp"].toInt64();
    me.cash.add(money);
    me.rapSheet.crimes += 1;
    me.rapSheet.crimesCash += money;
    const std::string result = crime["success"].toText() + " You make " + moneyText(money) + " and " +
                               withCommas(experience) + "xp." + gainExperience(call, me, experience);
    const Value outcome = Value::record({{"result", result}});
    if (const Value loot = findLoot(call, crime); loot.isRecord())
        outcome.set("item", loot);
    return Value::record({{"msg", result}, {"crime", outcome}});
}

std::string payForFailure(Call& call, const Value& crime) {
    Player& me = call.me();
    // Whole division: a crime of 15 nerve holds the player for 2 + 15 / 6 = 4 minutes, and one of
    // less than 6 nerve for 2.
    const Time stay = (2 + crime["brave"].toInt64() / NERVE_PER_MINUTE_HELD) * MINUTE;
    const std::string name = crime["name"].toText();
    const std::string attempt = "trying to " + text::toLower(text::slice(name, 0, 1)) + text::slice(name, 1);
    // One roll settles both shares: below 0.35 is an arrest, from there up to 0.5 an injury, and
    // the upper half goes free.
    const double fate = call.dice.fraction();
    if (fate < ARREST_SHARE)
        return sendToJail(call, me, stay, "Caught " + attempt);
    if (fate >= ARREST_SHARE + INJURY_SHARE)
        return " You get away with nothing but your hat.";
    // A third of full health, not of what is left.
    me.health.drain(me.health.max / 3);
    return sendToHospital(call, me, stay, "Hurt " + attempt);
}

Value doCrime(Call& call, Id id) {
    const Value crime = requireById(content("crimes"), id, "There is no such crime.");
    call.me().requireFree();
    // Paid before the roll, so a failure costs it too. The chance rests on will and not on nerve,
    // so paying does not lower it.
    call.me().brave.spend(crime["brave"].toInt64());
    if (call.dice.chance(chanceOfSuccess(call, crime["formula"])))
        return succeed(call, crime);
    const std::string result = crime["failure"].toText() + payForFailure(call, crime);
    call.reportSetback(result);
    return message(result);
}

} // namespace

std::vector<Method> crimeMethods() {
    return {
        // Not every caller passes the session id, but all send the header.
        {"Mobile.getCrimes", Access::AppHeader, getCrimes},
        {"Mobile.doCrime", Access::Session, doCrime},
    };
}

} // namespace corvane::server
