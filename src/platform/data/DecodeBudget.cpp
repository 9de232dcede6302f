/*
 * Keeps count of the bytes and nesting that decoded data stands for. ReferenceTable measures each
 * value between open and close, and resolve charges that measure again for every reference.
 */
#include "platform/data/DecodeBudget.h"

#include "platform/data/DecodeError.h"

#include <algorithm>

namespace corvane {

void DecodeBudget::spend(std::size_t textSize) {
    _spent += sizeof(Value) + textSize;
    if (_spent > MAX_BYTES)
        throw DecodeError("the data is too large");
}

void DecodeBudget::reach(int depth) {
    if (depth > MAX_DEPTH)
        throw DecodeError("the data is nested too deeply");
    _deepest = std::max(_deepest, depth);
}

Value ReferenceTable::resolve(std::size_t number) {
    if (number >= _entries.size())
        throw DecodeError("a reference names no value");
    const auto& entry = _entries[number];
    // The entry stays empty until close, so a reference met before then comes from inside the
    // value itself.
    if (!entry)
        throw DecodeError("a value contains itself");
    _budget.spend(entry->cost);
    _budget.reach(_budget._depth + entry->height);
    return entry->value;
}

ReferenceTable::Opening ReferenceTable::open() {
    const Opening opening{_entries.size(), _budget};
    _entries.emplace_back();
    _budget.spend(sizeof(Entry));
    // Restarted to measure this value alone; close brings the outer maximum back.
    _budget._deepest = 0;
    _budget.reach(++_budget._depth);
    return opening;
}

Value ReferenceTable::close(const Opening& opening, Value value) {
    --_budget._depth;
    // Opened at depth 2 and reaching 3, a value has height 2.
    _entries[opening.number] = {value, _budget._spent - opening.before._spent, _budget._deepest - _budget._depth};
    _budget.reach(opening.before._deepest);
    return value;
}

} // namespace corvane
