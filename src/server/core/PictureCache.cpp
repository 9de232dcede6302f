/*
 * Keeps pictures in a list ordered by use: find() moves a hit to the front, and keep() adds at the
 * front and drops from the back until the total fits.
 */
#include "server/core/PictureCache.h"

#include <algorithm>

namespace corvane::server {

std::optional<std::string> PictureCache::find(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    const auto entry = std::ranges::find(_entries, path, &Entry::path);
    if (entry == _entries.end())
        return std::nullopt;
    _entries.splice(_entries.begin(), _entries, entry);
    return entry->png;
}

void PictureCache::keep(const std::string& path, const std::string& png) {
    const std::scoped_lock lock(_mutex);
    _entries.push_front({path, png});
    // A picture larger than the whole capacity empties the list, itself included.
    for (_size += path.size() + png.size(); _size > _capacity; _entries.pop_back())
        _size -= _entries.back().path.size() + _entries.back().png.size();
}

} // namespace corvane::server
