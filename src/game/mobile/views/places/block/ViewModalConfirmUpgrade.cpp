/*
 * Loads the symbol of the upgrade question, lets the base class construct itself, and then makes
 * the CANCEL and OKAY buttons from the art, tied to its cancel and accept.
 */
#include "game/mobile/views/places/block/ViewModalConfirmUpgrade.h"

#include "game/mobile/TabButton.h"

namespace corvane {
namespace {

constexpr TabButton::Size BUTTON_SIZE{186, 58, 30};

} // namespace

void ViewModalConfirmUpgrade::construct() {
    loadSymbol("ViewModalConfirmUpgrade");
    CVViewConfirmUpgrade::construct();
    TabButton::fromArt(*this, "btnCancel", BUTTON_SIZE, "CANCEL", callback(this, &ViewModalConfirmUpgrade::cancel));
    TabButton::fromArt(*this, "btnOkay", BUTTON_SIZE, "OKAY", callback(this, &ViewModalConfirmUpgrade::accept));
    setCacheAsBitmap(true);
}

} // namespace corvane
