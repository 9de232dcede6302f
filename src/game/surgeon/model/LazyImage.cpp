/*
 * Sets the request flag before it asks the cache, so repeated calls cause one request, and
 * replaces the pixels before the callback runs.
 */
#include "game/surgeon/model/LazyImage.h"

#include "framework/utils/ImageManager.h"

namespace corvane {

void LazyImage::load() {
    if (!std::exchange(_requested, true))
        _cache->load(_url, callback(this, &LazyImage::onImageLoaded));
}

const BitmapData& LazyImage::pixels() {
    load();
    return _pixels;
}

void LazyImage::onImageLoaded(const BitmapData& image) {
    _pixels = image;
    _loaded = true;
    _onLoaded();
}

} // namespace corvane
