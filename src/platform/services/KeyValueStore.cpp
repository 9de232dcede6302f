/*
 * Keeps a record as one AMF3 file for each store name. The constructor reads it into memory,
 * flush() writes the whole record back, and clear() empties the record and removes the file. What
 * is set through data() stays in memory until a flush.
 */
#include "platform/services/KeyValueStore.h"

#include "platform/data/Amf3.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Percent.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Platform.h"

namespace corvane {
namespace {

Files& files() {
    return *Platform::current().files;
}

Value readRecord(const std::string& path) {
    try {
        const auto bytes = files().read(path);
        // A file that decodes to something other than a record counts as missing, so the other
        // methods can rely on _data being a record.
        if (Value stored = bytes ? amf3::decode(*bytes) : Value(); stored.isRecord())
            return stored;
    } catch (const DecodeError& error) {
        trace(path + " is damaged: " + error.what());
    }
    return Value::record();
}

} // namespace

KeyValueStore::KeyValueStore(std::string_view name)
    : _path(files().directories().storage + Files::SEPARATOR + percent::encode(name) + ".store"),
      _data(readRecord(_path)) {}

bool KeyValueStore::flush() const {
    return files().write(_path, amf3::encode(_data));
}

void KeyValueStore::clear() {
    for (const auto& [key, value] : _data.members())
        _data.erase(key);
    files().remove(_path);
}

} // namespace corvane
