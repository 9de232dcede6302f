/*
 * Uses up an item and turns its catalogue entry into changes to the player. consume() takes the
 * item, applyEffects() works through the entry, and each effect that did something adds a line to
 * the gains. Those lines serve twice: they make up the text for the player, and having none means
 * that the item was of no use. A refusal is an exception thrown after the item has been taken,
 * either while the effects are applied or once the gains turn out empty.
 */
#include "server/economy/Usables.h"

#include "server/core/TimeText.h"
#include "server/core/World.h"
#include "server/economy/Buffs.h"
#include "server/economy/Goods.h"

#include <algorithm>

namespace corvane::server {
namespace {

/// Nerve and turns soon earn more than it costs to buy them back, so each can be bought back only this often.
constexpr Time DOSE_PERIOD = 10 * MINUTE;

/// What an item has done, as in "+10 energy".
using Gains = std::vector<std::string>;

// The entry gives percentages of each gauge's maximum, so 30 on a gauge of 50 asks for 15 points.
// What is reported is the number that restore() returns, and a gauge that gained nothing is not
// mentioned. A key missing from the entry has to read as 0.
void restoreGauges(Player& player, const Value& percentages, Gains& gains) {
    // The pairs hold references, so the loop changes the player's own gauges and not copies.
    const std::pair<const char*, Gauge&> gauges[] = {{"energy", player.energy},
                                                     {"brave", player.brave},
                                                     {"will", player.will},
                                                     {"health", player.health},
                                                     {"turns", player.turns}};
    for (const auto& [key, gauge] : gauges)
        if (const Int points = gauge.restore(gauge.max * percentages[key].toInt64() / 100))
            gains.push_back('+' + withCommas(points) + ' ' + gauge.name);
}

void takeDoses(World& world, const Player& player, const Value& percentages) {
    for (const std::string_view gauge : {"brave", "turns"}) {
        if (!percentages.has(gauge))
            continue;
        const Time until = world.db.integer("SELECT until FROM doses WHERE player = ? AND gauge = ?", player.id, gauge);
        // The wait ends at the stored time itself: a dose at 12:00 bars the next one until 12:10,
        // and at 12:10 it works again.
        if (until > world.now)
            throw Refusal("Easy does it. That will work again in " + spanText(until - world.now) + ".");
        // There is one row for each player and gauge, so a new dose has to replace the old row.
        world.db.run("REPLACE INTO doses VALUES (?, ?, ?)", player.id, gauge, world.now + DOSE_PERIOD);
    }
}

void release(Player& player, const std::string& place, Gains& gains) {
    Stay& stay = place == "jail" ? player.jail : player.hospital;
    // The exchange ends the stay and hands back the old one, so a player who was not there gains
    // nothing and the list stays empty.
    if (std::exchange(stay, {}))
        gains.push_back("out of " + place);
}

Gains applyEffects(World& world, Player& player, const Item& item) {
    Gains gains;
    // Release has to come first, because the check below takes an empty list to mean that nobody
    // was freed.
    if (item.entry.has("frees"))
        release(player, item.entry["frees"].toText(), gains);
    // Whoever buys their way out is not kept waiting.
    if (gains.empty())
        takeDoses(world, player, item.entry["restores"]);
    restoreGauges(player, item.entry["restores"], gains);
    if (item.entry.has("buff")) {
        startBuff(world, player, item);
        gains.push_back(item.useText);
    }
    if (const Int cash = item.entry["cash"].toInt64()) {
        player.cash.add(cash);
        gains.push_back('+' + moneyText(cash));
    }
    if (const Int days = item.entry["premium_days"].toInt64()) {
        // Days are added to whichever is later, the current end or now. With 3 days left, 30 more
        // make 33; if premium has lapsed, the 30 count from now.
        player.premiumUntil = std::max(player.premiumUntil, world.now) + days * DAY;
        gains.push_back(item.useText);
    }
    return gains;
}

} // namespace

std::string consume(World& world, Player& player, const Item& item) {
    takeGoods(world, player, item);
    const Gains gains = applyEffects(world, player, item);
    // An item that has a "sell" entry is refused with its own remark instead of the general
    // sentence.
    require(!gains.empty(), item.entry.has("sell") ? item.quip : "That would do nothing for you right now.");
    std::string told = item.quip + " (";
    // Comparing addresses finds the last element even if two gains read the same, which is why the
    // loop must go by reference. The result ends like "(out of jail, +10 energy)".
    for (const std::string& gain : gains)
        told += gain + (&gain == &gains.back() ? ")" : ", ");
    return told;
}

} // namespace corvane::server
