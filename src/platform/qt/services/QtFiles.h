#pragma once

#include "platform/services/Files.h"

namespace corvane {

class QtFiles final : public Files {
public:
    /// Makes the storage directory, for its owner alone, when it is missing. Throws when it cannot be written to.
    explicit QtFiles(const std::string& storageDirectory);

    const Directories& directories() const override { return _directories; }
    bool isDirectory(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    void remove(const std::string& path) override;

private:
    Directories _directories;
};

} // namespace corvane
