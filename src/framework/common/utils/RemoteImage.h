#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class Bitmap;
class BitmapData;
class ImageLoader;

/// Shows the picture at a URL in a box. It stays empty until the picture arrives, and for good if it never does.
///
///     picture = child<RemoteImage>("picture");    // the box is a group of the art, which stays behind the picture
///     picture = addChild(create<RemoteImage>(Rect{15, 12, 57, 57}, RemoteImage::Fit::Stretch));
///     picture->load(imageLoader, item["image"].toText());
///
/// Like a bitmap it is no target: a touch on the picture counts for its container.
class RemoteImage : public Sprite {
public:
    enum class Fit {
        Contain, ///< As large as fits with its proportions kept, centred.
        Stretch  ///< Over the whole box.
    };

    RemoteImage() = default;
    /// `box` is in the parent's coordinates.
    explicit RemoteImage(const Rect& box, Fit fit = Fit::Contain) : _placement(box), _fit(fit) {}

    void setFit(Fit fit);

    /// Replaces what is shown or awaited. `onLoaded` runs when the picture shows: inside the call if it is cached.
    /// Without a loader or a URL the box just empties.
    void load(const Ref<ImageLoader>& loader, std::string url, Callback onLoaded = {});
    void clear();

    const std::string& url() const { return _url; }
    bool loaded() const;
    /// Where the picture lies in this object's coordinates; empty until it is loaded.
    Rect pictureBounds() const;

    bool actsAsPicture() const override { return true; }

protected:
    void construct() override;
    Rect contentBounds() const override { return _box; }

private:
    void onPicture(const BitmapData& picture, const std::string& url);
    void fitPicture();

    const std::optional<Rect> _placement;
    Rect _box;
    Fit _fit = Fit::Contain;
    Ref<Bitmap> _bitmap;
    std::string _url;
    Callback _onLoaded;
};

} // namespace corvane
