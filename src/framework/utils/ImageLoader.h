#pragma once

#include <string_view>

namespace corvane {
class ImageManager;
}

namespace corvane::utils {

/// Starts the loads of an ImageManager. It keeps nothing, and a load cannot be cancelled.
class ImageLoader {
public:
    /// Asks for the URL escaped as a whole. There are no security domains for `localMode` to choose between.
    static void loadImage(std::string_view url, ImageManager& listener, bool localMode = true);
};

} // namespace corvane::utils
