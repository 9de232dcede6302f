#pragma once

#include "server/core/Types.h"

#include <string>

namespace corvane::server {

enum class Currency { Cash, Diamonds };

/// The most that a call may name as a price or a quantity.
inline constexpr Int MAX_AMOUNT = 1'000'000'000'000;

/// Money in one place. Whatever would make it negative or too large to count exactly is refused.
class Purse {
public:
    static constexpr Int CAPACITY = 1000 * MAX_AMOUNT;

    explicit Purse(Currency currency, Int amount = 0) : _currency(currency), _amount(amount) {}

    Int amount() const { return _amount; }
    void add(Int amount);
    /// Refuses with "You don't have enough cash." or its like.
    void take(Int amount);
    void moveTo(Purse& other, Int amount);

    bool operator==(const Purse&) const = default;

private:
    Currency _currency;
    Int _amount;
};

/// price × quantity, refused if no purse could hold it.
Int totalPrice(Int price, Int quantity);

/// As in "1,250".
std::string withCommas(Int number);
/// As in "$1,250", "1 diamond" and "20 diamonds".
std::string moneyText(Int amount, Currency currency = Currency::Cash);

} // namespace corvane::server
