#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// Puts a strip behind everything else in a list row. Even and odd positions alternate between two shades.
Ref<Sprite> addRowBackground(Sprite& row, int index, double height);

} // namespace corvane
