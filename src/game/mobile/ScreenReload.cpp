/*
 * Remembers that a reload is due and carries it out when the overlay is out of the way. A sure
 * record sets the mark and tries at once; if the app is loading, the mark stays, and the overlay's
 * HIDDEN event brings the next try.
 */
#include "game/mobile/ScreenReload.h"

#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/LoadingOverlay.h"
#include "game/mobile/RecordCheck.h"
#include "game/mobile/views/GameScreen.h"
#include "platform/events/Clock.h"

namespace corvane {

void ScreenReload::construct() {
    _app.recordCheck().addEventListener(RecordCheck::RECORD_IS_SURE, this, &ScreenReload::onRecordIsSure);
    _app.loadingOverlay().addEventListener(LoadingOverlay::HIDDEN, this, &ScreenReload::onOverlayHidden);
}

void ScreenReload::onRecordIsSure() {
    _isDue = true;
    reload();
}

// Not at once: whoever hid the overlay may be about to show it again.
void ScreenReload::onOverlayHidden() {
    if (_isDue)
        Clock::current().after(0, callback(this, &ScreenReload::reload));
}

void ScreenReload::reload() {
    if (!_isDue || _app.isLoading())
        return;
    // Cleared even when the active view is no GameScreen: the reload is then dropped, not kept for
    // a later screen.
    _isDue = false;
    const CallsByItself byItself(_app);
    if (const auto screen = std::dynamic_pointer_cast<GameScreen>(_app.activeView()); screen && _app.userLoaded)
        screen->reload();
}

} // namespace corvane
