#pragma once

#include "game/mobile/data/AppInfo.h"
#include "game/mobile/events/CorvaneErrorEvent.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class AMFLoaderEvent;
class Bitmap;
class CorvaneMailEvent;
class CorvanePanelEvents;
class ImageLoader;
class PageRow;
class Shape;
class SwipePaneScroll;
class TabButton;
class TabButtonManager;
class UserObject;

/// The base of the panels in the main view's scroll pane, and of the sub-panels behind their tabs.
///
/// A panel never calls the app. It raises requests, which every container relays until the main view has them, and the
/// lifecycle below comes back down to the current sub-panel. A subclass inherits the constructor, sets `panelName` and
/// builds its content in construct(), and calls the base first in every override.
class CVPanel : public Sprite {
public:
    using Panels = std::vector<Ref<CVPanel>>;
    using Buttons = std::vector<Ref<TabButton>>;

    /// A top-level panel declares its own, equal to its class name.
    static constexpr std::string_view PANEL_NAME = "CVPanel";

    /// The key under which the main view remembers the tab of the top-level panel of that PANEL_NAME.
    static std::string keyOf(std::string_view panelName);

    explicit CVPanel(const AppInfo& appInfo, int depth = -1);

    // The lifecycle, driven by the main view or by the container.

    /// Runs each time a sub-panel is chosen, before updateUser() and onShow().
    virtual void init(const Ref<ImageLoader>& loader = {}, double width = 0, double height = 0);
    virtual void updateUser(const Ref<UserObject>& record);
    /// Ask for the panel's data here. It runs several times in a row; the main view drops the repeated calls.
    virtual void onShow(std::string_view savedHeader = {});
    /// Asks again for what it shows, as when it is shown again, but on the tabs that are chosen.
    virtual void reload();
    /// Gets the replies to everybody's calls, except the lists that another tab asked for.
    virtual void amfUpdate(const AMFLoaderEvent& reply);
    virtual void resetMainScrollPanel(bool animatePanel = true);
    virtual void onHide();
    virtual void kill();

    void setImageLoader(const Ref<ImageLoader>& loader) { imageLoader = loader; }
    void setSwipePane(const Ref<SwipePaneScroll>& pane) { swipePane = pane; }
    /// Ignored unless both are above 0.
    void setAppDimensions(double width, double height);
    void setSavedHeader(std::string_view headerName);
    void showLoading(std::string_view message = "Loading...");

    /// The title that a top-level panel starts with; empty for none.
    const std::string& headerName() const { return _headerName; }
    const Buttons& headerButtons() const { return _headerButtons; }
    const std::string& panelContent() const { return _panelContent; }
    const Panels& subPanels() const { return _subPanels; }
    /// Whether `panel` is this one or a current sub-panel below it.
    bool isShowing(const CVPanel* panel) const;

    /// A sub-panel's key, and the text of its tab.
    std::string panelName;
    int panelDepth = 0;
    double appScale;
    std::string appDevice;
    Ref<ImageLoader> imageLoader;

protected:
    /// Which text showRefusal() shows for a reply that is no success and has several.
    enum class Judge {
        ErrorsFirst, ///< The first.
        SuccessFirst ///< All of them.
    };

    // Sub-panels.

    template <class Panel>
    Ref<CVPanel> createSubPanel() const {
        return create<Panel>(cvData, panelDepth + 1);
    }
    /// In tab order.
    void setSubPanels(Panels panels);
    void removeSubPanels();
    /// An unknown name changes nothing.
    void setActiveSubPanelByName(const std::string& name);
    /// Passes the sub-panels' events of this type up as they are. setSubPanels() does so for the usual requests.
    template <class... EventClass>
    void relay(EventType<EventClass>... types) {
        for (const auto& panel : _subPanels)
            (panel->addEventListener(types, this, &CVPanel::raiseAgain<EventClass>), ...);
    }

    // Requests to the main view.

    /// The first argument of nearly every call.
    std::string sessionID() const;
    /// `makeAPICall("Mobile.bust", sessionID(), id)`. Dropped while a call of the same method awaits its reply.
    template <class... Args>
    void makeAPICall(std::string_view method, const Args&... args) {
        askForCall(method, Value::List{Value(args)...});
    }
    /// The same for a call that the panel makes by itself, as on a timer, and not on the player's tap: it fails
    /// silently and shows no overlay (see CallsByItself).
    template <class... Args>
    void makeOwnCall(std::string_view method, const Args&... args) {
        askForCall(method, Value::List{Value(args)...}, true);
    }
    /// The same under the loading overlay, which goes by itself when the call ends.
    template <class... Args>
    void callWithLoading(std::string_view message, std::string_view method, const Args&... args) {
        showLoading(message);
        makeAPICall(method, args...);
    }
    /// Shows the error of a reply that the server refused, and says whether it was one:
    ///
    ///     if (!showRefusal(reply))
    ///         showMessage(reply.params["msg"].toText());
    bool showRefusal(const AMFLoaderEvent& reply, Judge judge = Judge::ErrorsFirst);
    void logAnalyticEvent(std::string_view event, Value properties = {});

    void hideLoading();
    void showMessage(std::string_view message, Callback onClose = {},
                     Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
    void showError(std::string_view message, Callback onClose = {});
    void showConfirmation(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          Callback onConfirm = {}, Callback onCancel = {});
    void showPlayerProfile(int playerId);
    void showGangProfile(int gangId);

    /// The title bar, with an action button when that has a text. `onBack` also serves the BACK key.
    void showHeader(std::string_view title, std::string_view buttonText = {}, Callback onButton = {},
                    Callback onBack = {});
    void hideHeader();
    void setHeaderButtons(Buttons buttons, int depth = 0);
    void showHeaderButtons(int depth);
    void removeHeaderButtons();

    // These three are not relayed, so they work only from a top-level panel.
    void setActivePanelByName(std::string_view name, std::string_view subPanelName = {});
    void removeAllClips();
    void setDraggablePane(bool draggable);

    // Layout.

    void addClip(const Ref<DisplayObject>& clip, double x, double y);
    /// Scales a list row, puts it at `lastY` and moves that to its foot, less `overlap`. The row is kept as a bitmap,
    /// which is what makes scrolling cheap. Adding it to the panel or to a holder is left to the caller.
    void placeRow(DisplayObject& row, double overlap = 0);
    /// To be called after every change of the content's height.
    void updatePanelHeight(double height, bool resetPosition = true);

    /// Puts the page buttons at `lastY` and moves that below them.
    virtual void addPageButtons(int pages, int activePage = 1);
    void removePageButtons();
    /// A page button was tapped.
    virtual void gotoPage(int) {}

    /// Shows the notice of an empty list at `lastY`, in capitals.
    virtual void showNoListings(std::string_view description = "No listings");
    void removeNoListings();

    const AppInfo cvData;
    double appWidth;
    double appHeight;
    Ref<UserObject> user;
    Weak<SwipePaneScroll> swipePane;
    Ref<CVPanel> currentSubPanel;
    Ref<Sprite> noListings;

    /// The layout cursor, which onShow() resets. `lastY` is the first free y below the content.
    double startX = 0;
    double startY = 0;
    double lastX = 0;
    double lastY = 0;

    std::string _headerName;
    std::string _panelContent;

private:
    template <class EventClass>
    void raiseAgain(const EventClass& event) {
        dispatchEvent(EventClass(event));
    }

    void relayRequests();
    void onSubPanelMessage(const CorvaneErrorEvent& event);
    void onSubPanelResized(const CorvanePanelEvents& event);
    void onShowReply(const CorvaneMailEvent& event);
    void askForCall(std::string_view method, Value::List params, bool byItself = false);
    void askForModal(std::string_view message, CorvaneErrorEvent::Options options);

    Ref<CVPanel> subPanelNamed(std::string_view name) const;
    void loadSavedHeader();
    void subPanelUpdate();
    Buttons createHeaderButtons();

    Panels _subPanels;
    std::string _savedHeaderName;
    Buttons _headerButtons;
    const Ref<TabButtonManager> _headerTabManager;
    Ref<PageRow> _pageRow;
    Ref<Bitmap> _wPreserver;
    Ref<Shape> _forceHeightClip;
};

} // namespace corvane
