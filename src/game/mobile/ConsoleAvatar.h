#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class BitmapData;
class ImageHolder;
class ImageLoader;
class ImageLoaderEvent;
class UserObject;

/// The player's picture on the console, under the hospital's or the jail's tag. It takes taps with or without one.
class ConsoleAvatar : public Sprite {
public:
    explicit ConsoleAvatar(Ref<ImageLoader> imageLoader) : _imageLoader(std::move(imageLoader)) {}

    /// The present picture stays until the new one has arrived.
    void show(const UserObject& user);
    void removePicture();

protected:
    void construct() override;

private:
    void setTag(std::string_view symbol);
    void onPicture(const BitmapData& pixels, const std::string& url);
    void onLoadError(const ImageLoaderEvent& event);

    const Ref<ImageLoader> _imageLoader;
    Ref<ImageHolder> _holder;
    Ref<Sprite> _tag;
    std::string _url;
};

} // namespace corvane
