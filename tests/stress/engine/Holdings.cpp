/*
 * Counts what each holder owns by one query over the world's tables, and does sums with the
 * result. Two counts subtracted give a change in the same form, with negative amounts for losses.
 * Accounts at zero are left out throughout, which the comparisons and the text depend on.
 */
#include "stress/engine/Holdings.h"

#include "server/core/World.h"
#include "server/economy/Items.h"
#include "stress/engine/Fault.h"

namespace corvane::stress {
namespace {

// A listed thing still counts for its seller and a leased one for its owner, not the tenant. The
// least amount is taken from single rows, before they are summed: cash of -5 beside 100 in the
// bank sums to 95 but is still caught.
constexpr char ACCOUNTS[] = R"(
    WITH owned (player, asset, amount) AS (
        SELECT id, -1, cash FROM players UNION ALL SELECT id, -1, cash_in_bank FROM players UNION ALL
        SELECT id, 0, diamonds FROM players UNION ALL SELECT id, 0, diamonds_in_bank FROM players UNION ALL
        SELECT player, item, quantity FROM goods UNION ALL
        SELECT seller, item, quantity FROM listings UNION ALL
        SELECT owner, item, 1 FROM leases)
    SELECT iif(resident, 0, id) AS holder, asset, sum(amount) AS amount, min(amount) AS least
    FROM owned JOIN players ON id = player GROUP BY holder, asset)";

constexpr char UNOWNED_GEAR[] = R"(
    SELECT 1 FROM equipment AS worn
    WHERE NOT EXISTS (SELECT 1 FROM goods WHERE player = worn.player AND item = worn.item AND NOT worn.lease)
      AND NOT EXISTS (SELECT 1 FROM leases WHERE id = worn.lease AND tenant = worn.player))";

std::string accountText(Holdings::Account account) {
    const auto [holder, asset] = account;
    const std::string what = asset == Holdings::CASH       ? "cash"
                             : asset == Holdings::DIAMONDS ? "diamonds"
                                                           : server::itemById(asset).name;
    return what + " of " + (holder == Holdings::RESIDENTS ? "the residents" : "player " + std::to_string(holder));
}

} // namespace

Holdings Holdings::of(server::World& world) {
    // The query sees only the tables, so what the player objects hold has to be written first.
    world.players.save();
    Holdings holdings;
    for (const Value& row : world.db.rows(ACCOUNTS).items()) {
        const Account account{row["holder"].toInt64(), row["asset"].toInt64()};
        if (row["least"].toNumber() < 0)
            throw Fault("the " + accountText(account) + " is below zero");
        holdings.add(account.holder, account.asset, row["amount"].toInt64());
    }
    insist(!world.db.exists(UNOWNED_GEAR), "somebody uses what they neither own nor rent");
    return holdings;
}

Holdings& Holdings::add(Id holder, Id asset, Int amount) {
    // Adding 50 and then -50 removes the account, so a change that cancels out equals an empty
    // one.
    if ((_amounts[{holder, asset}] += amount) == 0)
        _amounts.erase({holder, asset});
    return *this;
}

Holdings Holdings::operator-(const Holdings& earlier) const {
    Holdings change = *this;
    // An account that is gone by now comes out negative: 3 earlier and none now gives -3.
    for (const auto& [account, amount] : earlier._amounts)
        change.add(account.holder, account.asset, -amount);
    return change;
}

Int Holdings::total(Id asset) const {
    Int sum = 0;
    for (const auto& [account, amount] : _amounts)
        sum += account.asset == asset ? amount : 0;
    return sum;
}

std::string Holdings::text() const {
    std::string text;
    for (const auto& [account, amount] : _amounts)
        text += (text.empty() ? "" : ", ") + accountText(account) + (amount > 0 ? " +" : " ") + std::to_string(amount);
    return text.empty() ? "nothing" : text;
}

} // namespace corvane::stress
