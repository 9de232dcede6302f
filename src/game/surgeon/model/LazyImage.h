#pragma once

#include "platform/display/BitmapData.h"
#include "platform/events/Callback.h"

#include <string>

namespace corvane {

class ImageManager;

/// A square picture that is fetched when it is first needed, and only once: one that fails stays transparent.
class LazyImage : public Object {
public:
    LazyImage(Ref<ImageManager> cache, std::string url, double size, Callback onLoaded)
        : _cache(std::move(cache)), _url(std::move(url)), _pixels(BitmapData::transparent(size, size)),
          _onLoaded(std::move(onLoaded)) {}

    void load();
    bool loaded() const { return _loaded; }
    /// Starts the load, and is transparent until that ends.
    const BitmapData& pixels();

private:
    void onImageLoaded(const BitmapData& image);

    Ref<ImageManager> _cache;
    std::string _url;
    BitmapData _pixels;
    Callback _onLoaded;
    bool _requested = false;
    bool _loaded = false;
};

} // namespace corvane
