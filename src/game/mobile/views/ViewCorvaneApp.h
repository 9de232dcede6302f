#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

#include <map>

namespace corvane {

class AMFCallEvent;
class CallGuard;
class CorvaneAppAPICallEvent;
class CorvaneAppLoadingEvent;
class CorvaneErrorEvent;
class CorvaneMailEvent;
class CorvanePanelEvents;
class CVPanel;
class PanelFrame;
class SwipePaneScroll;

/// The main view: the console, the bottom navigation and, between them, one top-level panel at a time.
///
/// It carries out what that panel asks for, and passes it the replies. The requests that open the other views of the
/// game are in ViewRequests.cpp.
class ViewCorvaneApp : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewCorvaneApp> VIEW_NAME{"corvane_app"};

    ViewCorvaneApp();
    ~ViewCorvaneApp() override;

    /// None before the first login.
    const Ref<CVPanel>& currentPanel() const { return _currentPanel; }
    /// Builds the panel of that PANEL_NAME anew, also when it is the current one. It opens on `subPanelName`, or else
    /// on the tab that it had last.
    void setActivePanelByName(std::string_view panelName, std::string_view subPanelName = {});
    /// The panel's name() is its PANEL_NAME.
    void showPanel(Ref<CVPanel> panel);
    void removeCurrentPanel();
    /// See CVPanel::keyOf().
    void saveSelectedHeader(const std::string& panelKey, std::string_view headerName);

    const Ref<SwipePaneScroll>& pane() const;
    /// Holds until the next change of the tab rows or the title bar.
    void resizePane(double height, double y);
    void resetMainScrollPanel(bool animatePanel = true);

    /// Shows a view that is designed 480 by 800 in place of this one, centred and as large as fits.
    void showFullScreen(const Ref<View>& view);
    /// The way back from such a view: shows this one with that panel, on that tab.
    void returnTo(std::string_view panelName, std::string_view tabName);
    void onLoadProfile(const CorvaneMailEvent& event);
    /// Opens the avatar editor. Without data it shows what it holds already, or loads its own.
    void onAvatarEdit(const Value& surgeonData = {});

    void onShow() override;
    void onHide() override;
    void backTapped() override;
    void reload() override;

protected:
    void viewInitialized() override;
    void onUserUpdated() override;

private:
    void createFrame();
    void listenTo(CVPanel& panel);
    std::string savedHeaderOf(const CVPanel& panel) const;
    void setHeader(std::string_view title, std::string_view buttonText = {}, Callback onButton = {},
                   Callback onBack = {});

    void onReply(const AMFLoaderEvent& reply);
    void onCallEnded(const AMFCallEvent& event);

    void onAPICall(const CorvaneAppAPICallEvent& event);
    void onAnalyticsCall(const CorvaneAppAPICallEvent& event);
    void onLoading(const CorvaneAppLoadingEvent& event);
    void onMessage(const CorvaneErrorEvent& event);
    void onPanelResized(const CorvanePanelEvents& event);
    void onRemoveAllClips();
    void onHeaderChanged(const CorvanePanelEvents& event);
    void onHeaderButtonsChanged(const CorvanePanelEvents& event);
    void onHeaderButtonSelected(const CorvanePanelEvents& event);
    void onShowPanelByName(const CorvanePanelEvents& event);

    Ref<PanelFrame> _frame;
    Ref<CVPanel> _currentPanel;
    std::unique_ptr<CallGuard> _callGuard;
    /// By panel key. It outlives a log-out.
    std::map<std::string, std::string> _savedSelectedHeaders;
};

} // namespace corvane
