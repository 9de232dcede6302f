#pragma once

#include "platform/data/Value.h"

namespace corvane {

/// Who is in a gang, as its record tells. Whatever is no record counts as nobody.
class GangRoster {
public:
    static constexpr int PRESIDENT_RANK = 1;
    static constexpr int VICE_PRESIDENT_RANK = 2;

    explicit GangRoster(const Value& gang);

    int count() const;
    /// The president, the vice president, and then the others in alphabetical order.
    Value::List byRankAndName() const;

    const Value president;
    const Value vicePresident;
    /// The others, in the record's order.
    Value::List members;
};

} // namespace corvane
