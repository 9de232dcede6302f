/*
 * Gives the profile modals their common start, closing and messages. A subclass calls setUp() with
 * the name of its art before it looks up any child of that art.
 */
#include "game/mobile/views/profile/ProfileModal.h"

#include "framework/mobile/ui/TapButton.h"
#include "game/mobile/CorvaneApp.h"

namespace corvane {

void ProfileModal::setUp(std::string_view symbol) {
    MobileViewCorvane::viewInitialized();
    modal = true;
    loadSymbol(symbol);
    // The art has to be loaded by now for the button to be found. As the handler is virtual, a tap
    // reaches a subclass's own btnCloseClicked().
    child<TapButton>("btnClose")->init(callback(this, &ProfileModal::btnCloseClicked));
    fitToScreen();
}

void ProfileModal::onHide() {
    MobileViewCorvane::onHide();
    removeErrorNoMessage();
}

void ProfileModal::btnCloseClicked() {
    corvaneApp->popStack();
}

void ProfileModal::tell(const Value& message) {
    if (message.truthy())
        corvaneApp->showMessageOrFlash(message.toText());
}

void ProfileModal::tellError(std::string_view error) {
    if (!error.empty())
        corvaneApp->showMessageOrFlash(error, CorvaneErrorEvent::MESSAGE_COLOR_ERROR);
}

} // namespace corvane
