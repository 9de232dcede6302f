#pragma once

#include "platform/display/BitmapData.h"
#include "platform/events/Callback.h"

#include <string>
#include <unordered_map>

namespace corvane {

struct LoadedPicture;

/// A cache of pictures that keeps one pair of callbacks for each URL: those of the latest load().
class ImageManager : public Object {
public:
    using OnComplete = CallbackOf<const BitmapData&>;

    /// `onComplete` runs inside the call when the picture is cached.
    void load(const std::string& url, OnComplete onComplete = {}, bool localMode = true, Callback onError = {});

    // What the loads call.
    void onImageLoaded(const LoadedPicture& picture);
    void onImageLoadError(const LoadedPicture& picture);

private:
    struct Entry {
        BitmapData content;
        OnComplete onComplete;
        Callback onError;
    };

    static void complete(Entry entry);
    Entry& entryFor(std::string_view url);

    std::unordered_map<std::string, Entry> _imagesByURL;
};

} // namespace corvane
