#pragma once

#include "platform/services/KeyValueStore.h"

namespace corvane {

/// Short texts that last between runs. A write that fails is not reported.
class MobileApplicationSettings {
public:
    explicit MobileApplicationSettings(std::string name = "nimbrookapp")
        : _dataName(std::move(name)), _store(_dataName) {}

    /// The store's own record: what is set in it is kept by the next saveData().
    Value loadStore() const { return _store.data(); }
    /// Keeps the value's text.
    void setData(std::string_view key, const Value& value, bool flushData = true);
    void saveData();
    void resetData() { _store.clear(); }

private:
    std::string _dataName;
    KeyValueStore _store;
};

} // namespace corvane
