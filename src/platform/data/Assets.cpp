/*
 * Looks up compiled-in files by scanning all of them, by exact path or by prefix.
 */
#include "platform/data/Assets.h"

namespace corvane {

// "world/crimes.json" gives "crimes". Without a slash, npos + 1 wraps to 0 and the whole path is
// kept.
std::string_view Asset::stem() const {
    const auto name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::optional<std::string_view> Assets::find(std::string_view path) {
    for (const Asset& asset : all())
        if (asset.path == path)
            return asset.bytes;
    return std::nullopt;
}

std::vector<Asset> Assets::below(std::string_view prefix) {
    std::vector<Asset> found;
    for (const Asset& asset : all())
        if (asset.path.starts_with(prefix))
            found.push_back(asset);
    return found;
}

} // namespace corvane
