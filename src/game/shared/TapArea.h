#pragma once

#include "framework/mobile/ui/TapSprite.h"

namespace corvane {

/// A TapSprite that covers `area`.
inline Ref<TapSprite> createTapArea(const Rect& area, Callback onTap) {
    return create<TapSprite>(area.width, area.height, area.x, area.y, std::move(onTap));
}

} // namespace corvane
