#pragma once

#include "platform/events/Object.h"

#include <optional>
#include <string>

namespace corvane {

/// Whole files, by their native paths.
class Files : public Object {
public:
    static constexpr char SEPARATOR = '/';

    struct Directories {
        std::string storage;     ///< The application's own; it exists.
        std::string application; ///< Where the program is installed.
        std::string desktop;
    };

    virtual const Directories& directories() const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    virtual bool exists(const std::string& path) const = 0;

    /// None for a file that is missing or cannot be read.
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// All or nothing: on false the old content is still there. Only its owner can read the file.
    /// The directory must exist.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// A missing file is no error.
    virtual void remove(const std::string& path) = 0;
};

} // namespace corvane
