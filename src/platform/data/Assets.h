#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvane {

struct Asset {
    std::string_view path; ///< Below assets/, as in "world/crimes.json".
    std::string_view bytes;

    /// The file name without its folder and extension.
    std::string_view stem() const;
};

/// The files of assets/, which are compiled into the program. Safe to use from any thread.
class Assets {
public:
    static std::span<const Asset> all();
    static std::optional<std::string_view> find(std::string_view path);
    static std::vector<Asset> below(std::string_view prefix);
};

} // namespace corvane
