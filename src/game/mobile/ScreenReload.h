#pragma once

#include "platform/events/Object.h"

namespace corvane {

class CorvaneApp;

/// Has the screen in front of the player ask the server again for what it shows, once the player's record is sure after
/// an action whose reply never came (see RecordCheck). The server may have carried the action out, and the screen
/// would go on offering it as it stands: a building that is gone, an expansion at its old price, a member not demoted.
///
/// The screen is the active view, whichever it is by then; it says how it reloads in GameScreen::reload(). The reload
/// waits while the overlay is up and runs on the turn after it goes, so that its reply takes no overlay from a call
/// that the player waits for. The player never asked for it: its calls are the client's own (see CallsByItself).
class ScreenReload : public Object {
public:
    /// The app owns this, and so outlives it.
    explicit ScreenReload(CorvaneApp& app) : _app(app) {}

protected:
    void construct() override;

private:
    void onRecordIsSure();
    void onOverlayHidden();
    void reload();

    CorvaneApp& _app;
    bool _isDue = false;
};

} // namespace corvane
