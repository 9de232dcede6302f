/*
 * Splits a gang's record into two officers and the other members, and counts or orders them.
 */
#include "game/mobile/data/GangRoster.h"

#include "game/shared/Sorting.h"

namespace corvane {

GangRoster::GangRoster(const Value& gang)
    : president(gang["members"]["president"]), vicePresident(gang["members"]["vicepresident"]),
      members(gang["members"]["members"].items()) {
    std::erase_if(members, [](const Value& member) { return !member.isRecord(); });
}

int GangRoster::count() const {
    return static_cast<int>(members.size()) + (president.isRecord() ? 1 : 0) + (vicePresident.isRecord() ? 1 : 0);
}

Value::List GangRoster::byRankAndName() const {
    Value::List all = sortedByName(Value::list(members));
    // Each officer is inserted at the front, so the president must come last to end up first: Al,
    // Bo becomes vice, Al, Bo and then president, vice, Al, Bo.
    for (const Value& officer : {vicePresident, president})
        if (officer.isRecord())
            all.insert(all.begin(), officer);
    return all;
}

} // namespace corvane
