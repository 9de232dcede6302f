/*
 * Both methods are empty, so calling either changes nothing in the fields.
 */
#include "game/mobile/CorvaneSmallTextInput.h"

namespace corvane {

void CorvaneSmallTextInput::init(int /*maxChars*/) {}

void CorvaneSmallTextInput::updateCharsLeft() {}

} // namespace corvane
