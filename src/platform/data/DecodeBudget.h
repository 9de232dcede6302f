#pragma once

#include "platform/data/Value.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace corvane {

/// Bounds what decoded input amounts to once every reference in it is spelled out, so that it is safe to hold, and
/// also to walk: a few hundred bytes of references to references would otherwise stand for billions of values.
/// Going over the bounds throws DecodeError.
class DecodeBudget {
public:
    static constexpr std::size_t MAX_BYTES = 32 << 20;
    static constexpr int MAX_DEPTH = 64;

    /// Pays for one value or key that holds `textSize` bytes of text.
    void spend(std::size_t textSize = 0);

private:
    friend class ReferenceTable;
    void reach(int depth);

    std::size_t _spent = 0;
    int _depth = 0;
    int _deepest = 0; ///< Within the value that is being read.
};

/// The values that later input may refer to by number. A reference costs as much as its value did.
class ReferenceTable {
public:
    explicit ReferenceTable(DecodeBudget& budget) : _budget(budget) {}

    /// Gives the next number to the value that `read` returns.
    template <class Read>
    Value define(Read read) {
        const Opening opening = open();
        return close(opening, read());
    }

    /// Throws DecodeError for an unknown number, and for a value that would contain itself.
    Value resolve(std::size_t number);

private:
    struct Entry {
        Value value;
        std::size_t cost;
        int height;
    };
    struct Opening {
        std::size_t number;
        DecodeBudget before;
    };

    Opening open();
    Value close(const Opening& opening, Value value);

    DecodeBudget& _budget;
    std::vector<std::optional<Entry>> _entries; ///< Empty while the value is still being read.
};

} // namespace corvane
