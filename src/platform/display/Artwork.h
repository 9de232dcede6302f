#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A symbol used as a plain picture, such as a background: `createWithSymbol<Artwork>("HeaderBitmap")`.
/// Like a bitmap it is no target, but it stays sharp at every size.
class Artwork : public Sprite {
public:
    Artwork() { setTouchable(false); }

    bool actsAsPicture() const override { return true; }
};

} // namespace corvane
