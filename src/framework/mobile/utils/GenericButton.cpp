/*
 * Keeps a weak reference to the application, then hands label and callback to setAction().
 */
#include "framework/mobile/utils/GenericButton.h"

#include "framework/mobile/core/MobileApplication.h"

namespace corvane::mobile {

void GenericButton::init(MobileApplication& game, std::string_view label, Callback onClick) {
    _game = refTo(&game);
    setAction(label, std::move(onClick));
}

} // namespace corvane::mobile
