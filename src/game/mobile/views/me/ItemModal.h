#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class ImageLoader;
class RemoteImage;
class TextField;

/// A modal about one item: a title, a close button and, where the art has a place for it, the item's picture.
class ItemModal : public MobileViewCorvane {
protected:
    /// Puts on the art of that name. To be called from viewInitialized().
    void setUp(std::string_view symbol);
    /// Replaces the item of the last use.
    void setItem(const Value& item, const Ref<ImageLoader>& loader, std::string_view title);

    Value itemData;
    Ref<ImageLoader> imageLoader;

private:
    Ref<TextField> _txtTitle;
    Ref<RemoteImage> _image;
};

} // namespace corvane
