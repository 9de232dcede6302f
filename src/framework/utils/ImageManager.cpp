/*
 * Keeps pictures and callbacks in one map, keyed by a digest of the unescaped URL. load() answers
 * from the map or starts a load, whose outcome comes back through onImageLoaded() or
 * onImageLoadError().
 */
#include "framework/utils/ImageManager.h"

#include "framework/utils/ImageCacheKey.h"
#include "framework/utils/ImageLoader.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/Url.h"

#include <stdexcept>

namespace corvane {

ImageManager::Entry& ImageManager::entryFor(std::string_view url) {
    // Creates an empty entry for a URL not met before.
    return _imagesByURL[imageCacheKey(url)];
}

void ImageManager::load(const std::string& url, OnComplete onComplete, bool localMode, Callback onError) {
    Entry& entry = entryFor(url);
    // The callbacks are stored before the load starts, so an outcome finds them in place.
    entry.onComplete = std::move(onComplete);
    entry.onError = std::move(onError);
    if (entry.content)
        complete(entry);
    else
        utils::ImageLoader::loadImage(url, *this, localMode);
}

void ImageManager::onImageLoaded(const LoadedPicture& picture) {
    Entry& entry = entryFor(url::unescapeWhole(picture.url));
    entry.content = picture.pixels;
    complete(entry);
}

void ImageManager::onImageLoadError(const LoadedPicture& picture) {
    // The entry gets no content here, so a later load() of a URL that has none asks for it again.
    entryFor(url::unescapeWhole(picture.url)).onError();
}

// It takes a copy, because the callback may destroy the manager.
void ImageManager::complete(Entry entry) {
    // A std::runtime_error thrown by onComplete itself also counts as a failed picture; other
    // exceptions pass through.
    try {
        entry.onComplete(entry.content);
    } catch (const std::runtime_error&) {
        entry.onError();
    }
}

} // namespace corvane
