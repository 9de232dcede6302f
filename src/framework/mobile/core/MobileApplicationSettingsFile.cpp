/*
 * Turns a value into a file and back. Saving encodes it as AMF3, deflates that and writes the
 * bytes; loading reads, inflates and decodes, so the two chains must stay mirror images. Both
 * reach the file through resolve(), which picks the call's own directory or the stored one.
 */
#include "framework/mobile/core/MobileApplicationSettingsFile.h"

#include "platform/data/Amf3.h"
#include "platform/data/Deflate.h"
#include "platform/services/Files.h"
#include "platform/services/Platform.h"

#include <stdexcept>

namespace corvane {
namespace {

Files& files() {
    return *Platform::current().files;
}

// Puts a separator before every name: "/app/store" with ".." and "tmp" becomes "/app/store/../tmp"
// where the separator is a slash.
std::string join(std::string path, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        (path += Files::SEPARATOR) += name;
    return path;
}

} // namespace

std::string MobileApplicationSettingsFile::PATH_DESKTOP() {
    return files().directories().desktop;
}

std::string MobileApplicationSettingsFile::PATH_APPLICATION() {
    return files().directories().application;
}

std::string MobileApplicationSettingsFile::PATH_APPLICATION_STORAGE() {
    return files().directories().storage;
}

std::string MobileApplicationSettingsFile::PATH_IOS_TEMP() {
    return join(PATH_APPLICATION_STORAGE(), {"..", "tmp"});
}

std::string MobileApplicationSettingsFile::PATH_IOS_CACHE() {
    return join(PATH_APPLICATION_STORAGE(), {"..", "Library", "Caches"});
}

void MobileApplicationSettingsFile::setPath(std::string path) {
    // The constructor comes through here too, so _storagePath is set from the start.
    _storagePath = !path.empty() && files().isDirectory(path) ? std::move(path) : PATH_APPLICATION_STORAGE();
}

bool MobileApplicationSettingsFile::saveData(std::string_view name, const Value& value, std::string_view path) const {
    // A value that cannot be encoded gives the same false as a write that fails, and nothing has
    // been written by then.
    try {
        return writeData(name, deflateRaw(amf3::encode(value)), path);
    } catch (const std::exception&) {
        return false;
    }
}

Value MobileApplicationSettingsFile::loadData(std::string_view name, std::string_view path) const {
    // Nothing is caught here, so a failure in any of the three steps reaches the caller.
    return amf3::decode(inflateRaw(readData(name, path)));
}

bool MobileApplicationSettingsFile::writeData(std::string_view fileName, std::string_view bytes,
                                              std::string_view path) const {
    return files().write(resolve(fileName, path), bytes);
}

std::string MobileApplicationSettingsFile::readData(std::string_view fileName, std::string_view path) const {
    const std::string file = resolve(fileName, path);
    // The path goes along, so that the new file is the one read below. The save's result is not
    // looked at: if the read then gives no bytes, the throw reports it.
    if (!files().exists(file))
        saveData(fileName, Value::record(), path);
    if (auto bytes = files().read(file))
        return std::move(*bytes);
    throw std::runtime_error("cannot read " + file);
}

std::string MobileApplicationSettingsFile::resolve(std::string_view fileName, std::string_view path) const {
    // A path given for one call skips the directory check that setPath() makes.
    return join(path.empty() ? _storagePath : std::string(path), {fileName});
}

} // namespace corvane
