/*
 * Sets texts in a store's record and flushes it to last, with a trace when the flush fails.
 */
#include "framework/mobile/core/MobileApplicationSettings.h"

#include "platform/services/Log.h"

namespace corvane {

void MobileApplicationSettings::setData(std::string_view key, const Value& value, bool flushData) {
    // Without flushData, several keys can share one later saveData().
    _store.data().set(key, value.toText());
    if (flushData)
        saveData();
}

void MobileApplicationSettings::saveData() {
    if (!_store.flush())
        trace("The settings store " + _dataName + " could not be written");
}

} // namespace corvane
