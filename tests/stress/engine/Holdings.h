#pragma once

#include "server/core/Types.h"

#include <map>
#include <string>

namespace corvane::server {
class World;
}

namespace corvane::stress {

using server::Id;
using server::Int;

/// Who owns how much of what, or by how much that has changed. It makes no difference whether a thing is at hand, in
/// the bank, on the market or rented out. All residents count as one holder.
class Holdings {
public:
    static constexpr Id RESIDENTS = 0;
    // Any other asset is an item of the catalogue.
    static constexpr Id CASH = -1;
    static constexpr Id DIAMONDS = 0;

    struct Account {
        Id holder;
        Id asset;

        auto operator<=>(const Account&) const = default;
    };

    /// Counts what is in the world's tables. Throws Fault for an amount below zero and for gear that nobody owns.
    static Holdings of(server::World& world);

    Holdings& add(Id holder, Id asset, Int amount);
    Holdings& move(Id from, Id to, Id asset, Int amount) { return add(from, asset, -amount).add(to, asset, amount); }
    Holdings operator-(const Holdings& earlier) const;
    bool operator==(const Holdings&) const = default;

    /// None of them is zero.
    const std::map<Account, Int>& amounts() const { return _amounts; }
    bool isEmpty() const { return _amounts.empty(); }
    /// Of one asset, over all holders.
    Int total(Id asset) const;
    std::string text() const;

private:
    std::map<Account, Int> _amounts;
};

} // namespace corvane::stress
