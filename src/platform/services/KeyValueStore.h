#pragma once

#include "platform/data/Value.h"

namespace corvane {

/// A named record that lasts between runs, in the application's storage directory.
class KeyValueStore {
public:
    /// Reads the stored copy. One that is missing or damaged gives an empty record.
    explicit KeyValueStore(std::string_view name);

    /// The store's own record: what is set in it is kept by the next flush().
    const Value& data() const { return _data; }
    /// False when it could not be written; the stored copy is then as it was.
    bool flush() const;
    /// Empties the record and removes the stored copy.
    void clear();

private:
    std::string _path;
    Value _data;
};

} // namespace corvane
