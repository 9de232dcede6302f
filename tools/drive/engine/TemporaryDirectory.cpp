/*
 * Lets mkdtemp replace the X's of _path in place, so the destructor removes the directory actually
 * made.
 */
#include "drive/engine/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace corvane {

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "corvane-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make the temporary directory " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // Keeps a filesystem error from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace corvane
