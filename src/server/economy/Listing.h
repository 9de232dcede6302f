#pragma once

#include "server/economy/Items.h"

namespace corvane::server {

struct Player;

/// Goods or diamonds on the open market, as a row of `listings` had them. They are the listing's, not the seller's,
/// until they are bought or it is cancelled.
struct Listing {
    /// Stands for diamonds where the id of an item would.
    static constexpr Id DIAMONDS = 0;

    Id id;
    Id seller;
    Id item;
    Int quantity;
    Int price; ///< For one.

    /// Refuses if it is gone.
    static Listing find(World& world, Id id);
    /// The goods must have been taken from the seller.
    static void open(World& world, const Player& seller, Id item, Int quantity, Int price);

    /// A typeName(), or "diamond".
    std::string_view type() const;
    /// As in "3x Crowbar" and "3 diamonds".
    std::string text(Int count) const;

    /// Has the buyer pay the seller, who is told of it, and gives the sum.
    Int sell(World& world, Player& buyer, Int count) const;
    void cancel(World& world) const;

private:
    void release(World& world, Player& recipient, Int count) const;
};

} // namespace corvane::server
