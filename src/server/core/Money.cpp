/*
 * Adds, takes and multiplies whole amounts of money and puts them into words. Limits are tested
 * before the arithmetic, so a refused add() or take() leaves its purse unchanged.
 */
#include "server/core/Money.h"

#include "server/core/Plural.h"
#include "server/core/Refusal.h"

namespace corvane::server {
namespace {

constexpr char TOO_MUCH[] = "That is more money than anyone can count.";

void requireNotNegative(Int amount) {
    require(amount >= 0, "That is not a valid amount.");
}

} // namespace

void Purse::add(Int amount) {
    requireNotNegative(amount);
    // Compares with the room left, because _amount + amount could overflow for a huge amount.
    require(amount <= CAPACITY - _amount, TOO_MUCH);
    _amount += amount;
}

void Purse::take(Int amount) {
    requireNotNegative(amount);
    require(amount <= _amount,
            _currency == Currency::Cash ? "You don't have enough cash." : "You don't have enough diamonds.");
    _amount -= amount;
}

void Purse::moveTo(Purse& other, Int amount) {
    if (other._currency != _currency)
        throw std::logic_error("money cannot change its currency");
    take(amount);
    other.add(amount);
}

Int totalPrice(Int price, Int quantity) {
    requireNotNegative(price);
    requireNotNegative(quantity);
    // Dividing keeps the test itself from overflowing, and a quantity of 0 skips it, as it would
    // divide by zero.
    require(quantity == 0 || price <= Purse::CAPACITY / quantity, TOO_MUCH);
    return price * quantity;
}

std::string withCommas(Int number) {
    std::string text = std::to_string(number);
    // Works from the right, so that a new comma does not shift the places still to come. The bound
    // keeps one off the front: -1250 becomes "-1,250", while -125 stops at position 1, just behind
    // the sign.
    for (auto position = std::ssize(text) - 3; position > (number < 0 ? 1 : 0); position -= 3)
        text.insert(text.begin() + position, ',');
    return text;
}

std::string moneyText(Int amount, Currency currency) {
    if (currency == Currency::Cash)
        return '$' + withCommas(amount);
    return counted(amount, "diamond");
}

} // namespace corvane::server
