#pragma once

#include "game/mobile/CorvaneApp.h"

namespace corvane {

class SwipePaneScroll;
class TabButton;
class TabButtonManager;

/// The base of stand-alone screens, which talk to the app and its remote-call client themselves and so need no main
/// view around them. The game's own panels derive from CVPanel instead.
class CorvaneContentPanel : public Sprite {
public:
    static constexpr std::string_view PANEL_NAME = "panel";

    virtual void init(const Ref<CorvaneApp>& app);
    /// Refreshes the user record, and listens to it and to every reply until onHide().
    virtual void onShow();
    virtual void onHide();

    void addTab(const Ref<TabButton>& tab, Callback onClick = {}, std::string_view label = {}, bool active = true);

    std::string panelName;
    double panelHeight = 0;
    double subnavHeight = 0;
    Ref<TabButtonManager> tabManager;

protected:
    /// What init() names the panel: the class's own PANEL_NAME, or its qualified name if it declares none.
    virtual std::string className() const { return std::string(PANEL_NAME); }
    virtual void createButtons() {}
    virtual void onAMFData(const AMFLoaderEvent&) {}
    virtual void userUpdated() {}

    /// Adds a pane as wide as the app.
    Ref<SwipePaneScroll> addScrollPane(double height);

    template <class... Args>
    void callWithLoading(std::string_view message, std::string_view method, const Args&... args) {
        send(message, method, Value::List{Value(args)...});
    }
    void showMessage(std::string_view message, Color color = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
    /// Shows the reply's message, or its errors if it is no success; both in white.
    void showOutcome(const AMFLoaderEvent& reply);

    Weak<CorvaneApp> corvaneApp;
    Ref<UserObject> user;
    Ref<AMFLoader> amfLoader;

private:
    void send(std::string_view message, std::string_view method, Value::List params);
};

} // namespace corvane
