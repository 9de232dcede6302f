/*
 * Picks the strip's art by whether the index is even, and inserts it as the row's first child.
 */
#include "game/mobile/views/RowBackground.h"

#include "platform/display/Artwork.h"

namespace corvane {

Ref<Sprite> addRowBackground(Sprite& row, int index, double height) {
    const auto strip = createWithSymbol<Artwork>(index % 2 == 0 ? "MailBG1" : "MailBG2");
    strip->setName("bg");
    strip->setHeight(height);
    row.addChildAt(strip, 0);
    return strip;
}

} // namespace corvane
