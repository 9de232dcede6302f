#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// A sprite that shows one bitmap at its own size.
class ImageHolder : public Sprite {
public:
    void init(BitmapData pixels) { image->setBitmapData(std::move(pixels)); }

    const Ref<Bitmap> image = create<Bitmap>();

protected:
    void construct() override { addChild(image); }
};

} // namespace corvane
