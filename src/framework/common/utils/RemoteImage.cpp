/*
 * Shows one picture at a time in a fixed box, using a single child bitmap. load() notes the wanted
 * URL and asks the loader; onPicture() receives the answer, shows it and fits it to the box. Each
 * request carries its URL, and comparing that with _url decides whether the answer is still
 * wanted.
 */
#include "framework/common/utils/RemoteImage.h"

#include "framework/common/utils/ImageLoader.h"
#include "platform/display/Bitmap.h"

#include <algorithm>

namespace corvane {

void RemoteImage::construct() {
    Sprite::construct();
    // Measured before the bitmap is added, so the picture never influences its own box. A given
    // placement starts at 0, 0 here because its corner becomes this object's position.
    const Rect box = _placement ? Rect{0, 0, _placement->width, _placement->height} : localBounds();
    contentWillChange();
    _box = box;
    if (_placement)
        setPosition(_placement->topLeft());
    setTouchable(false);
    _bitmap = addChild(create<Bitmap>());
}

void RemoteImage::load(const Ref<ImageLoader>& loader, std::string url, Callback onLoaded) {
    if (!loader || url.empty())
        return clear();
    // Asking for the same URL again keeps the picture on show.
    if (url != _url)
        clear();
    _url = url;
    _onLoaded = std::move(onLoaded);
    if (loaded())
        std::exchange(_onLoaded, {})();
    else
        loader->request(url, callback(this, &RemoteImage::onPicture, url));
}

void RemoteImage::clear() {
    _url.clear();
    _onLoaded = {};
    _bitmap->setBitmapData({});
}

void RemoteImage::onPicture(const BitmapData& picture, const std::string& url) {
    // An earlier request is not withdrawn when the URL changes, so its picture can still arrive
    // and is dropped here.
    if (url != _url)
        return;
    _bitmap->setBitmapData(picture);
    fitPicture();
    // Emptied before it runs, so a callback that calls load() again keeps the new one it sets.
    std::exchange(_onLoaded, {})();
}

void RemoteImage::setFit(Fit fit) {
    _fit = fit;
    if (loaded())
        fitPicture();
}

void RemoteImage::fitPicture() {
    const BitmapData& picture = _bitmap->bitmapData();
    // For a box of 57 by 57 and a picture of 114 by 228 the scales are 0.5 and 0.25. Contain takes
    // 0.25 for both, giving 28.5 by 57; Stretch keeps the two apart and fills the box.
    Point scale{_box.width / picture.width(), _box.height / picture.height()};
    if (_fit == Fit::Contain)
        scale.x = scale.y = std::min(scale.x, scale.y);
    _bitmap->setScaleX(scale.x);
    _bitmap->setScaleY(scale.y);
    _bitmap->setPosition(_box.center() - Point{_bitmap->width() / 2, _bitmap->height() / 2});
}

bool RemoteImage::loaded() const {
    return static_cast<bool>(_bitmap->bitmapData());
}

Rect RemoteImage::pictureBounds() const {
    return loaded() ? _bitmap->bounds() : Rect{};
}

} // namespace corvane
