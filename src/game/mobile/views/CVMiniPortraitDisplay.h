#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class Bitmap;
class BitmapData;
class ImageLoader;

/// A player's small picture, in a frame and with a logo that tell whether they are online. Once the picture is in, a
/// tap raises CorvaneAppEvents::EVENT_LOAD_PROFILE.
class CVMiniPortraitDisplay : public Sprite {
public:
    static constexpr EventType<> AVATAR_LOADED{"avatarLoaded"};
    /// Where list rows have their portrait.
    static constexpr Rect ROW_BOUNDS{12, 9, 63, 63};

    /// `player` is a record with "id", "isOnline", and "avatar" or else "avatarMedium".
    CVMiniPortraitDisplay(const Ref<ImageLoader>& imageLoader, Value player, const Rect& bounds = ROW_BOUNDS)
        : _imageLoader(imageLoader), _data(std::move(player)), _imgBounds(bounds) {}

    int playerId() const { return _data["id"].toInt32(); }

protected:
    void construct() override;
    /// An offline player's picture passes through here. The frame and the logo say enough, so it stays in colour.
    virtual BitmapData createGrayscaleBitmap(const BitmapData& pixels) const;

private:
    bool isOnline() const { return _data["isOnline"].truthy(); }
    void createAvatar();
    void avatarLoaded(const BitmapData& pixels);
    void onClick();

    const Weak<ImageLoader> _imageLoader;
    const Value _data;
    const Rect _imgBounds;
    Ref<Bitmap> _avatar;
};

} // namespace corvane
