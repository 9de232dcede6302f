#pragma once

#include "platform/data/Value.h"

namespace corvane {

/// A price or a quantity, cut to its whole part. It never wraps, and what is no number counts as 0.
inline double amountOf(const Value& value) {
    return wholePart(value.toNumber());
}

/// Whether the server may be asked for this much: more than nothing, and small enough to be exactly what was typed.
inline bool isValidAmount(double amount) {
    return amount > 0 && amount <= MAX_EXACT_INTEGER;
}

} // namespace corvane
