#pragma once

#include "framework/common/utils/ImageLoaderEvent.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <unordered_map>

namespace corvane {

struct LoadedPicture;

/// Loads pictures by http or https URL and keeps them for as long as it lives. Many displays share one loader.
/// To show a picture use RemoteImage, which does the asking and the picking.
class ImageLoader : public EventDispatcher {
public:
    using Receiver = CallbackOf<const BitmapData&>;

    /// Every listener hears the outcome and picks its own picture by URL. A cached picture is announced inside the
    /// call; otherwise each call starts a load. There are no security domains for `localMode` to choose between.
    void load(const std::string& url, bool localMode = true);
    /// Hands the picture to one receiver, inside the call when it is cached. It joins a load that is under way, so a
    /// thousand rows with one icon cost one download. After a failure the receiver hears nothing.
    void request(const std::string& url, Receiver receiver);
    /// Stops every load under way; nothing more is heard of them. The cache stays.
    void cancelLoading();

private:
    struct Entry {
        BitmapData image;
        std::map<std::uint64_t, std::uint64_t> loads; ///< The tickets of those under way, by serial number.
        std::vector<Receiver> receivers;
    };

    Entry& entryFor(std::string_view url);
    void startLoad(const std::string& url);
    void onLoadEnded(const LoadedPicture& picture, const std::string& requestedUrl, std::uint64_t serial);
    void imageLoaded(const LoadedPicture& picture, Entry& requested);
    void imageLoadError(const LoadedPicture& picture, Entry& requested);
    /// Gives back who was waiting.
    static std::vector<Receiver> stopLoads(Entry& entry);

    std::unordered_map<std::string, Entry> _imagesByURL;
    std::uint64_t _serial = 0;
};

} // namespace corvane
