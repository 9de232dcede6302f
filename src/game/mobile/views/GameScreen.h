#pragma once

namespace corvane {

class AMFLoaderEvent;

/// What the app tells the view on the screen. MobileViewCorvane is one; a plain View that wants these derives from it
/// as well.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    /// Gets every reply that does not end the session, whoever asked for it: look at `methodCalled` first.
    virtual void amfUpdate(const AMFLoaderEvent&) {}
    /// The BACK key, while this is the active view and no modal is open.
    virtual void backTapped() {}
    /// The MENU key, while this is the active view.
    virtual void menuTapped() {}
    /// Asks the server again for what the screen shows, as it does when it opens, but sends no action again and opens
    /// no modal itself. A screen that shows what the server holds says here how it asks for it: see ScreenReload.
    virtual void reload() {}
};

} // namespace corvane
