#pragma once

#include "server/economy/Items.h"

namespace corvane::server {

struct Player;

/// A property that is offered for rent or has a tenant, as a row of `leases` had it. Its owner gets it back when the
/// lease ends.
struct Lease {
    /// The term that the rent form proposes, and that residents let for.
    static constexpr Int USUAL_DAYS = 7;

    Id id;
    Id owner;
    const Item& property;
    Int rent; ///< For all the days, paid in advance.
    Int days;
    Id tenant;  ///< 0 while it is on offer.
    Time until; ///< Likewise.

    /// Refuses if it is gone.
    static Lease find(World& world, Id id);
    static std::vector<Lease> fromRows(const Value& rows);
    /// The property must have been taken from the owner.
    static void offer(World& world, const Player& owner, const Item& property, Int rent, Int days);
    /// Ends everyone's leases whose time is up.
    static void endExpired(World& world);

    /// As in "7 days for $500".
    static std::string termsText(Int rent, Int days);

    /// Has the new tenant pay the owner, who is told of it.
    void sign(World& world, Player& newTenant) const;
    /// Ends it early. The owner pays a tenant back for the time that is left; gives that sum.
    Int cancel(World& world) const;

private:
    void end(World& world) const;
};

} // namespace corvane::server
