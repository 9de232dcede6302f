#pragma once

#include "platform/display/Bitmap.h"

namespace corvane {

/// An invisible strip. The pane centres a panel by its width, so whatever holds its rows must be as wide as the screen.
inline Ref<Bitmap> createWidthKeeper(double width) {
    constexpr double HEIGHT = 10;
    return create<Bitmap>(BitmapData::transparent(width, HEIGHT));
}

} // namespace corvane
