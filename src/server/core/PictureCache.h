#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace corvane::server {

/// The most recently used pictures, up to a number of bytes. Safe to use from any thread.
class PictureCache {
public:
    explicit PictureCache(std::size_t capacity) : _capacity(capacity) {}

    std::optional<std::string> find(const std::string& path);
    void keep(const std::string& path, const std::string& png);

private:
    struct Entry {
        std::string path;
        std::string png;
    };

    const std::size_t _capacity;
    std::mutex _mutex;
    std::list<Entry> _entries; ///< The most recent first.
    std::size_t _size = 0;
};

} // namespace corvane::server
