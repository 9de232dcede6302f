/*
 * Requests the user's picture by its address and fills the holder once it arrives, while a tag
 * symbol follows the hospital and jail flags. The address in _url links request and reply: a
 * picture that comes for another address is dropped.
 */
#include "game/mobile/ConsoleAvatar.h"

#include "framework/common/utils/ImageLoader.h"
#include "framework/common/utils/ImageLoaderEvent.h"
#include "framework/mobile/ui/ImageHolder.h"
#include "game/mobile/data/UserObject.h"
#include "platform/services/Log.h"

namespace corvane {

namespace {
constexpr Point POSITION{3, 48};
constexpr double SIDE = 66;
} // namespace

void ConsoleAvatar::construct() {
    Sprite::construct();
    setPosition(POSITION);
    setMouseChildren(false);
    setButtonMode(true);
    // This invisible square of 66 by 66 gives the sprite an extent for taps while there is no
    // picture.
    addChild(create<Bitmap>(BitmapData::transparent(SIDE, SIDE)));
    _holder = addChild(create<ImageHolder>(), "avatarHolder");
    _imageLoader->addEventListener(ImageLoaderEvent::ON_IMAGE_LOAD_ERROR, this, &ConsoleAvatar::onLoadError);
}

void ConsoleAvatar::show(const UserObject& user) {
    // The hospital wins if both flags are set.
    setTag(user.inHospital ? "HospitalTag" : user.inJail ? "JailTag" : "");
    _url = user.avatarMedium;
    if (!_url.empty())
        _imageLoader->request(_url, callback(this, &ConsoleAvatar::onPicture, _url));
}

void ConsoleAvatar::removePicture() {
    // Emptied so that a picture still on its way fails the check in onPicture().
    _url.clear();
    _holder->init({});
}

void ConsoleAvatar::setTag(std::string_view symbol) {
    if (_tag && _tag->name() == symbol)
        return;
    removeChild(std::exchange(_tag, nullptr));
    if (symbol.empty())
        return;
    _tag = addChild(createWithSymbol(symbol), symbol);
    _tag->setSize(SIDE, SIDE);
}

void ConsoleAvatar::onPicture(const BitmapData& pixels, const std::string& url) {
    if (url != _url)
        return;
    _holder->init(pixels);
    _holder->setSize(SIDE, SIDE);
}

void ConsoleAvatar::onLoadError(const ImageLoaderEvent& event) {
    if (!event.connectionFailed)
        trace("avatar error: " + event.errorString);
}

} // namespace corvane
