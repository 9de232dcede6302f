#pragma once

#include "framework/mobile/ui/MobileView.h"
#include "game/mobile/views/GameScreen.h"
#include "platform/data/Value.h"

namespace corvane {

class AMFCallEvent;
struct AMFLoaderRequest;
class CorvaneApp;
class CorvaneUserConsole;
class TabButton;
class TabButtonManager;
class UserObject;

/// The base of the game's full-screen views and forms.
class MobileViewCorvane : public MobileView, public GameScreen {
public:
    static constexpr Point DEFAULT_FLASH_POSITION{77, 138};

    /// Blinks a short error over the view for 2.6 seconds, in place of an earlier one.
    void showFlashErrorNoMessage(std::string_view text, Point position = DEFAULT_FLASH_POSITION);
    /// The same for a text of any colour, which may be good news.
    void showFlash(std::string_view text, Color textColor, Point position = DEFAULT_FLASH_POSITION);

    /// These two are set from viewInitialized() on. The app owns its views, so it outlives them.
    CorvaneApp* corvaneApp = nullptr;
    Ref<UserObject> user;
    /// Only the main view has one.
    Ref<CorvaneUserConsole> console;

    /// The view that a form brings back when it closes, and what that view is shown with.
    Weak<MobileView> referredWindow;
    Value::List referredParams;

protected:
    /// An override calls this first.
    void viewInitialized() override;
    virtual void createPanels() {}
    /// Runs after every refresh of the user record, whether the view is shown or not.
    virtual void onUserUpdated() {}
    /// Runs when another player than the last has signed in: forget whatever was theirs.
    virtual void onPlayerChanged() {}

    /// Scales a modal that has its art by `appScale`, and then down until the screen holds it.
    void fitToScreen();
    void addTab(const Ref<TabButton>& tab, Callback onClick = {}, std::string_view label = {}, bool isActive = true);
    void showLoading(std::string_view message = "Loading...");
    void hideLoading();
    void removeErrorNoMessage();
    /// For a form's onHide(): brings `referredWindow` back, if there is one, and forgets it.
    void showReferredWindow();

    /// Calls under the loading overlay, with the session id before `params`.
    Ref<const AMFLoaderRequest> callWithLoading(std::string_view loadingText, std::string_view method,
                                                Value::List params);
    /// The same for an action that the shown form sends. Should it get no reply (a dropped connection, the time-out, a
    /// fault, an answer that is no reply), the server may have carried it out all the same, so the form must not offer
    /// it again as it stands: onActionLost() runs, if the form is still shown.
    void sendAction(std::string_view loadingText, std::string_view method, Value::List params);
    /// Closes the form and tells the player that no answer came. A form that a refusal closes in a way of its own
    /// closes that way here too.
    virtual void onActionLost();
    /// An override calls this.
    void onHide() override;

    double appScale = 1;
    Ref<TabButtonManager> tabManager;

private:
    void onCallFailed(const AMFCallEvent& event);

    Weak<Sprite> _flash;
    /// The request id of the action that the form waits for.
    std::string _actionOut;
};

} // namespace corvane
