/*
 * Turns energy into strength and the other trainable stats, and lets players eat snacks between
 * sets. Will raises the gain of each repetition and is worn down by training.
 */
#include "platform/data/Number.h"
#include "server/actions/Methods.h"
#include "server/core/Call.h"
#include "server/core/Plural.h"
#include "server/core/Stats.h"
#include "server/economy/Goods.h"
#include "server/economy/Usables.h"

namespace corvane::server {
namespace {

// What one repetition gains, in thousandths of a point: this much, and one more for each point of will.
constexpr Int BASE_GAIN = 50;
constexpr Int REPS_PER_WILL = 5;

Value train(Call& call, const std::string& key, Int reps) {
    Player& me = call.me();
    const Stat* stat = findStat(key);
    // An unknown key gives a null stat, so that is tested first. IQ is a stat too, but is not
    // trained here.
    require(stat && stat->key != "iq", "You can't train that here.");
    require(reps > 0, "You can't train 0 times.");
    me.requireFree();
    me.energy.spend(reps);

    // Uses the will from before the drain: 10 reps at will 100 gain 10 * (50 + 100) / 1000 = 1.5
    // points, and then cost 10 / 5 = 2 will.
    const double gain = static_cast<double>(reps * (BASE_GAIN + me.will.value)) / 1000;
    me.*stat->value += gain;
    me.will.drain(reps / REPS_PER_WILL);
    // Only the text is rounded to hundredths; the stat keeps the full gain.
    return message("You sweat through " + counted(reps, "rep") + " and gain " +
                   numberToText(roundHalfUp(gain * 100) / 100) + " " + key + ".");
}

Value getGymItems(Call& call) {
    return Value::record({{"items", snackRecords(call, call.me())}});
}

Value useItemGym(Call& call, Id id) {
    const Item& item = itemById(ItemType::Usable, id);
    require(item.isSnack, "That is not allowed in the gym.");
    Value reply = message(consume(call, call.me(), item));
    // Listed again after eating, so the reply reflects what is left.
    reply.set("items", snackRecords(call, call.me()));
    return reply;
}

} // namespace

std::vector<Method> gymMethods() {
    return {
        {"Mobile.train", Access::Session, train},
        {"Mobile.getGymItems", Access::Session, getGymItems},
        {"Mobile.useItemGym", Access::Session, useItemGym},
    };
}

} // namespace corvane::server
