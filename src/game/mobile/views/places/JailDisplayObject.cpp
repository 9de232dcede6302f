/*
 * Adds a BUST OUT button to the inherited row; a tap runs onBust, which raises EVENT_BUSTED on the
 * row.
 */
#include "game/mobile/views/places/JailDisplayObject.h"

#include "game/mobile/TabButton.h"

namespace corvane {
namespace {

constexpr Rect BUST_BUTTON{367, 18, 95, 45};

} // namespace

void JailDisplayObject::construct() {
    StayDisplayObject::construct();
    const Callback bust = callback(this, &JailDisplayObject::onBust);
    addChild(TabButton::make("BlueButton", BUST_BUTTON, "BUST OUT", bust, 18), "btnBust");
}

} // namespace corvane
