/*
 * Fetches pictures through the platform's picture service, caches them and passes them on. One
 * entry per cache key holds the pixels, the loads under way and the receivers that wait. load()
 * and request() answer from the entry or go through startLoad(); the outcome comes back to
 * onLoadEnded(), which hands it to the success or failure path.
 */
#include "framework/common/utils/ImageLoader.h"

#include "framework/utils/ImageCacheKey.h"
#include "platform/services/Log.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/Platform.h"

namespace corvane {

// The first question about a URL creates an empty entry. Inserting into an unordered_map leaves
// references to other entries valid, which imageLoaded() relies on when it looks up a second one.
ImageLoader::Entry& ImageLoader::entryFor(std::string_view url) {
    return _imagesByURL[imageCacheKey(url)];
}

void ImageLoader::load(const std::string& url, bool /*localMode*/) {
    if (const BitmapData& cached = entryFor(url).image)
        dispatchEvent(ImageLoaderEvent(ImageLoaderEvent::ON_IMAGE_LOADED, {url, cached}));
    else
        startLoad(url);
}

void ImageLoader::request(const std::string& url, Receiver receiver) {
    Entry& entry = entryFor(url);
    if (const BitmapData cached = entry.image)
        return receiver(cached);
    entry.receivers.push_back(std::move(receiver));
    if (entry.loads.empty())
        startLoad(url);
}

void ImageLoader::cancelLoading() {
    for (auto& [key, entry] : _imagesByURL)
        stopLoads(entry);
}

void ImageLoader::startLoad(const std::string& url) {
    // The callback has to be bound before the ticket is known, so it carries this serial number to
    // find its load again.
    const std::uint64_t serial = ++_serial;
    entryFor(url).loads[serial] =
        Platform::current().pictures->load(url, callback(this, &ImageLoader::onLoadEnded, url, serial));
}

std::vector<ImageLoader::Receiver> ImageLoader::stopLoads(Entry& entry) {
    // The exchange empties the map first, so the loop walks a separate copy and the entry already
    // counts as idle.
    for (const auto& [serial, ticket] : std::exchange(entry.loads, {}))
        Platform::current().pictures->cancel(ticket);
    return std::exchange(entry.receivers, {});
}

void ImageLoader::onLoadEnded(const LoadedPicture& picture, const std::string& requestedUrl, std::uint64_t serial) {
    Entry& requested = entryFor(requestedUrl);
    // Goes first, so that a success does not cancel the load that has just ended, and a failure
    // can tell whether another one is still running.
    requested.loads.erase(serial);
    if (picture.failed())
        imageLoadError(picture, requested);
    else
        imageLoaded(picture, requested);
}

// After a redirect the picture is kept and announced under the address it came from. Receivers get it all the same.
void ImageLoader::imageLoaded(const LoadedPicture& picture, Entry& requested) {
    entryFor(picture.url).image = picture.pixels;
    // Other loads of the same URL are cancelled, as their result is no longer needed. The
    // receivers are detached before they are called, so one that makes a new request does not
    // disturb this loop.
    for (const Receiver& receiver : stopLoads(requested))
        receiver(picture.pixels);
    dispatchEvent(ImageLoaderEvent(ImageLoaderEvent::ON_IMAGE_LOADED, {picture.url, picture.pixels}));
}

void ImageLoader::imageLoadError(const LoadedPicture& picture, Entry& requested) {
    // If load() was called twice for this URL, the first failure leaves the receivers waiting for
    // the second load; only the last one drops them.
    if (requested.loads.empty())
        requested.receivers.clear();
    if (!picture.connectionFailed)
        trace("ImageLoader: " + picture.error);
    dispatchEvent(
        ImageLoaderEvent(ImageLoaderEvent::ON_IMAGE_LOAD_ERROR,
                         {.errors = Value::list({picture.error}), .connectionFailed = picture.connectionFailed}));
}

} // namespace corvane
