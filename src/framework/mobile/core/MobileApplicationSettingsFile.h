#pragma once

#include "platform/data/Value.h"

namespace corvane {

/// Keeps one value in each file of a directory, as compressed AMF3. Where a `path` may be given, it is the directory
/// for that call alone.
class MobileApplicationSettingsFile {
public:
    // NOLINTBEGIN(readability-identifier-naming): constants, but known only once the platform is there.
    static std::string PATH_DESKTOP();
    static std::string PATH_APPLICATION();
    static std::string PATH_APPLICATION_STORAGE();
    static std::string PATH_IOS_TEMP();
    static std::string PATH_IOS_CACHE();
    // NOLINTEND(readability-identifier-naming)

    explicit MobileApplicationSettingsFile(std::string path = {}) { setPath(std::move(path)); }

    /// None, or a directory that does not exist, means the application's storage.
    void setPath(std::string path);

    /// False when the file could not be written; it is then as it was.
    bool saveData(std::string_view name, const Value& value, std::string_view path = {}) const;
    /// A missing file is first written with an empty record.
    /// Throws std::runtime_error for a file that cannot be read or decoded, and leaves it as it is.
    Value loadData(std::string_view name, std::string_view path = {}) const;

protected:
    bool writeData(std::string_view fileName, std::string_view bytes, std::string_view path) const;
    std::string readData(std::string_view fileName, std::string_view path) const;

private:
    std::string resolve(std::string_view fileName, std::string_view path) const;

    std::string _storagePath;
};

} // namespace corvane
