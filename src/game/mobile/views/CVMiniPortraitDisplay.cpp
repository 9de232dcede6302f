/*
 * Draws a player's portrait in two stages. construct() lays out the frame, an empty picture and
 * the logo at once and asks for the picture; avatarLoaded() fills it in later and only then
 * listens for taps. Without a URL or a live loader the portrait stays at the first stage.
 */
#include "game/mobile/views/CVMiniPortraitDisplay.h"

#include "framework/common/utils/ImageLoader.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/services/Log.h"

namespace corvane {

namespace {
// As shares of the portrait's size.
constexpr double LOGO_SIZE = 0.3;
constexpr double FRAME_WIDTH = 0.05;
} // namespace

void CVMiniPortraitDisplay::construct() {
    Sprite::construct();
    setPosition(_imgBounds.topLeft());
    // Taps on the frame, picture or logo then count as taps on the portrait.
    setMouseChildren(false);
    setButtonMode(true);
    createAvatar();

    const std::string url = _data[_data["avatar"].truthy() ? "avatar" : "avatarMedium"].toText();
    if (url.empty())
        trace("** No avatar URL found **");
    else if (const auto loader = _imageLoader.lock())
        loader->request(url, callback(this, &CVMiniPortraitDisplay::avatarLoaded));
}

void CVMiniPortraitDisplay::createAvatar() {
    const auto frame =
        addChild(createWithSymbol<Artwork>(isOnline() ? "MailPortraitBG2" : "MailPortraitBG"), "avatarBG");
    frame->setSize(_imgBounds.width, _imgBounds.height);
    // Added empty between the frame and the logo, to hold its place in the stack until the picture
    // comes.
    _avatar = addChild(create<Bitmap>(), "avatar");
    const auto logo = addChild(createWithSymbol<Artwork>(isOnline() ? "TinyLogo1" : "TinyLogo2"), "cvLogo");
    logo->setSize(LOGO_SIZE * _imgBounds.width, LOGO_SIZE * _imgBounds.height);
    logo->setPosition(_imgBounds.width - logo->width(), _imgBounds.height - logo->height());
}

void CVMiniPortraitDisplay::avatarLoaded(const BitmapData& pixels) {
    const double inset = FRAME_WIDTH * _imgBounds.width;
    // The frame shows on both sides: at a width of 63 the inset is 3.15 and the picture is 56.7
    // wide.
    const double share = 1 - 2 * FRAME_WIDTH;
    _avatar->setBitmapData(isOnline() ? pixels : createGrayscaleBitmap(pixels));
    _avatar->setPosition(inset, inset);
    _avatar->setSize(share * _imgBounds.width, share * _imgBounds.height);
    addEventListener(PointerEvent::CLICK, this, &CVMiniPortraitDisplay::onClick);
    dispatchEvent(AVATAR_LOADED);
}

BitmapData CVMiniPortraitDisplay::createGrayscaleBitmap(const BitmapData& pixels) const {
    return pixels;
}

void CVMiniPortraitDisplay::onClick() {
    dispatchEvent(CorvaneAppEvents::EVENT_LOAD_PROFILE);
}

} // namespace corvane
