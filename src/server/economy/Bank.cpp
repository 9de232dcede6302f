/*
 * Moves a player's money between the purse and the bank, which has a balance for each currency,
 * and answers with a message. Cash loses a percentage on the way in, while diamonds and
 * withdrawals cost nothing.
 */
#include "server/core/Call.h"
#include "server/economy/Methods.h"

namespace corvane::server {
namespace {

constexpr Int FEE_PERCENT = 10;
constexpr Int PREMIUM_FEE_PERCENT = 5;

/// Rounded down, so that it is never more than the bank announces.
Int depositFee(const Player& player, Currency currency, Int amount) {
    // Multiplying before dividing keeps the fraction until the end: 199 in cash costs 19 at 10
    // percent and 9 at 5.
    return currency == Currency::Cash ? amount * (player.isPremium() ? PREMIUM_FEE_PERCENT : FEE_PERCENT) / 100 : 0;
}

Value deposit(Call& call, Currency currency, Amount amount) {
    Player& me = call.me();
    const Int fee = depositFee(me, currency, amount.value);
    // The whole amount leaves the purse but only the rest is added to the bank, so the fee goes to
    // nobody.
    me.purse(currency).take(amount.value);
    me.bank(currency).add(amount.value - fee);
    const std::string feeText = fee > 0 ? " The bank kept " + moneyText(fee) + " of it for not asking questions." : "";
    return message("You deposited " + moneyText(amount.value, currency) + "." + feeText);
}

Value withdraw(Call& call, Currency currency, Amount amount) {
    Player& me = call.me();
    require(amount.value <= me.bank(currency).amount(), "You don't have that much in the bank.");
    me.bank(currency).moveTo(me.purse(currency), amount.value);
    return message("You withdrew " + moneyText(amount.value, currency) + ".");
}

} // namespace

std::vector<Method> bankMethods() {
    return {
        {"Mobile.deposit", Access::Session, deposit},
        {"Mobile.withdraw", Access::Session, withdraw},
    };
}

} // namespace corvane::server
