/*
 * Hosts one panel at a time between the user console and the bottom navigation, and passes events
 * and replies between that panel and the app. The panel's events arrive through the listeners set
 * in listenTo(). Its API calls go through the call guard, and onReply() hands a reply to the panel
 * only if the guard accepts it. A change of panel takes the old one down completely before the new
 * one is connected, filled and shown. The chosen tabs are kept by panel key in
 * _savedSelectedHeaders, which showPanel() reads to open a panel on its last tab.
 */
#include "game/mobile/views/ViewCorvaneApp.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/mobile/ui/TapSprite.h"
#include "framework/utils/AMFCallEvent.h"
#include "framework/utils/AMFLoader.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/CVHeader.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/CorvaneBottomNav.h"
#include "game/mobile/CorvaneUserConsole.h"
#include "game/mobile/LoadingOverlay.h"
#include "game/mobile/events/CorvaneAppAPICallEvent.h"
#include "game/mobile/events/CorvaneAppLoadingEvent.h"
#include "game/mobile/events/CorvanePanelEvents.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"
#include "game/mobile/panels/PanelTable.h"
#include "game/mobile/views/CallGuard.h"
#include "game/mobile/views/PanelFrame.h"
#include "game/mobile/views/ViewRequests.h"
#include "platform/display/Stage.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr Color BACKGROUND_COLOR = 0x111216;
constexpr double TAP_STRIP_HEIGHT = 45;
constexpr double FULL_SCREEN_WIDTH = 480;
constexpr double FULL_SCREEN_HEIGHT = 800;
} // namespace

// The constructor and destructor are defined here, where CallGuard is a complete type, as a
// unique_ptr needs in order to delete what it holds.
ViewCorvaneApp::ViewCorvaneApp() = default;
ViewCorvaneApp::~ViewCorvaneApp() = default;

void ViewCorvaneApp::viewInitialized() {
    MobileViewCorvane::viewInitialized();
    console = addChild(create<CorvaneUserConsole>(), "console");
    console->setScale(appScale);
    console->init(user, corvaneApp->imageLoader);
    console->addEventListener(CorvanePanelEvents::EVENT_SHOW_PANEL_BY_NAME, this, &ViewCorvaneApp::onShowPanelByName);
    listenForViewRequests(*this, *console);
    // Needs the console, whose bottom navigation it places.
    createFrame();

    const auto& loader = corvaneApp->amfLoader;
    // Made before the two listeners below are added, since their handlers use the guard without a
    // check.
    _callGuard = std::make_unique<CallGuard>(*corvaneApp);
    loader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ViewCorvaneApp::onReply);
    loader->addEventListener(AMFCallEvent::CALL_ENDED, this, &ViewCorvaneApp::onCallEnded);
}

void ViewCorvaneApp::createFrame() {
    const double top = CorvaneUserConsole::CONSOLE_HEIGHT * appScale;
    const double bottom = corvaneApp->appHeight() - CorvaneBottomNav::FOOTER_HEIGHT * appScale;
    const Rect area{0, top, corvaneApp->appWidth(), bottom - top};
    // The console is scaled by appScale, so the position is given in its unscaled units: at a
    // scale of 1.5, a bottom of 750 is set as 500.
    console->bottomNav()->setY(bottom / appScale);

    // The stage clears whatever it repaints, so as its colour the background costs a scrolling frame nothing.
    Stage::current().setColor(BACKGROUND_COLOR);

    _frame = addChild(create<PanelFrame>(area, appScale));
    const Callback scrollToTop = callback(this, &ViewCorvaneApp::resetMainScrollPanel, true);
    // Added after the frame, so it lies above the frame and gets the taps at the top of the
    // screen.
    addChild(create<TapSprite>(area.width, TAP_STRIP_HEIGHT, 0, 0, scrollToTop), "tapStrip");
}

void ViewCorvaneApp::onShow() {
    MobileViewCorvane::onShow();
    if (!_currentPanel)
        return;
    // The panel reopens on its first tab, which is not the player's choice and so is not remembered.
    auto chosen = _savedSelectedHeaders;
    // The temporary reference keeps the panel alive until its onShow() returns, even if that call
    // leads to another panel. The other handlers copy _currentPanel for the same reason.
    Ref<CVPanel>(_currentPanel)->onShow();
    _savedSelectedHeaders = std::move(chosen);
}

void ViewCorvaneApp::onHide() {
    MobileViewCorvane::onHide();
    // Only the calls kept back for later are forgotten. One that has been sent stays with the
    // guard until it ends.
    _callGuard->forgetWaitingCalls();
    if (const auto panel = _currentPanel)
        panel->onHide();
}

void ViewCorvaneApp::onUserUpdated() {
    MobileViewCorvane::onUserUpdated();
    if (const auto panel = _currentPanel)
        panel->updateUser(user);
}

// A back action set with the title bar goes first. Without one, the landing page asks whether to
// log out, and another panel gives way to the landing page.
void ViewCorvaneApp::backTapped() {
    if (corvaneApp->backCallback)
        corvaneApp->backCallback();
    else if (_currentPanel && _currentPanel->panelName == panel_names::LANDING_PAGE)
        corvaneApp->askToLogOut();
    else
        setActivePanelByName(panel_names::LANDING_PAGE);
}

void ViewCorvaneApp::setActivePanelByName(std::string_view panelName, std::string_view subPanelName) {
    // Saved before the panel is made, because showPanel() looks up the tab to open. Without a
    // sub-panel name, the tab saved earlier stays in force.
    if (!subPanelName.empty())
        saveSelectedHeader(CVPanel::keyOf(panelName), subPanelName);
    console->setActiveTabByName(panelName);
    // For a name that has no panel, the current panel stays in place and only a warning is logged.
    if (auto panel = createPanel(panelName, corvaneApp->appInfo()))
        showPanel(std::move(panel));
    else
        trace("** WARNING: Found no pane with the name of '" + CVPanel::keyOf(panelName) + "' **");
}

// The order matters. The old panel goes while its pane still exists, and the new pane is made
// before the panel is given it. The listeners are added before updateUser() and init(), so that
// events raised in those are heard. onShow() comes last, when the panel has its size, user, pane
// and image loader.
void ViewCorvaneApp::showPanel(Ref<CVPanel> panel) {
    removeCurrentPanel();
    _frame->replacePane(panel);
    _currentPanel = panel;
    _callGuard->setCurrentPanel(panel);
    panel->appScale = appScale;
    panel->appDevice = corvaneApp->appDevice();
    panel->setAppDimensions(corvaneApp->appWidth(), corvaneApp->appHeight());
    listenTo(*panel);
    panel->updateUser(user);
    panel->init();
    panel->setSwipePane(pane());
    panel->setImageLoader(corvaneApp->imageLoader);
    // Also replaces the back action of the last panel, which would otherwise still answer the BACK
    // key.
    setHeader(panel->headerName());
    pane()->addClip(panel);
    panel->onShow(savedHeaderOf(*panel));
}

void ViewCorvaneApp::removeCurrentPanel() {
    // _currentPanel is already null while the old panel shuts down, so code that runs meanwhile
    // finds no current panel. The listeners go first, so that whatever the panel raises in
    // onHide() or kill() no longer reaches this view.
    if (const auto panel = std::exchange(_currentPanel, nullptr)) {
        panel->removeEventListeners(this);
        panel->onHide();
        panel->kill();
    }
    pane()->removeAllClips();
}

void ViewCorvaneApp::saveSelectedHeader(const std::string& panelKey, std::string_view headerName) {
    trace("setting saved header (" + panelKey + "): " + std::string(headerName));
    _savedSelectedHeaders[panelKey] = headerName;
}

// An empty result means that no tab has been saved for the panel.
std::string ViewCorvaneApp::savedHeaderOf(const CVPanel& panel) const {
    const auto saved = _savedSelectedHeaders.find(CVPanel::keyOf(panel.name()));
    return saved == _savedSelectedHeaders.end() ? "" : saved->second;
}

const Ref<SwipePaneScroll>& ViewCorvaneApp::pane() const {
    return _frame->pane();
}

void ViewCorvaneApp::resizePane(double height, double y) {
    _frame->resizePane(height, y);
}

// Resets both the outer pane and whatever the panel scrolls itself.
void ViewCorvaneApp::resetMainScrollPanel(bool animatePanel) {
    pane()->resetPosition(animatePanel);
    if (const auto panel = _currentPanel)
        panel->resetMainScrollPanel(animatePanel);
}

void ViewCorvaneApp::setHeader(std::string_view title, std::string_view buttonText, Callback onButton,
                               Callback onBack) {
    // The callback is copied here and moved into the bar further down, so the BACK key and the
    // bar's back button do the same. A title without a back action leaves the key to the fallbacks
    // in backTapped().
    corvaneApp->backCallback = title.empty() ? Callback() : onBack;
    if (title.empty())
        return _frame->setTitleBar(nullptr);
    const auto bar = create<CVHeader>();
    bar->setHeaderText(title);
    bar->addEventListener(CVHeader::RESET_BAR_CLICKED, callback(this, &ViewCorvaneApp::resetMainScrollPanel, true));
    if (!buttonText.empty())
        bar->addHeaderBtn(buttonText, std::move(onButton));
    if (onBack)
        bar->addBackButton(std::move(onBack));
    _frame->setTitleBar(bar);
}

void ViewCorvaneApp::showFullScreen(const Ref<View>& view) {
    const double width = corvaneApp->appWidth();
    const double height = corvaneApp->appHeight();
    // The smaller ratio keeps the whole view on the screen, and the rest is split evenly. On a
    // screen of 600 by 800 the ratios are 1.25 and 1, so the scale is 1 and the view starts at x =
    // 60, y = 0.
    const double scale = std::min(width / FULL_SCREEN_WIDTH, height / FULL_SCREEN_HEIGHT);
    view->setScale(scale);
    view->setPosition((width - FULL_SCREEN_WIDTH * scale) / 2, (height - FULL_SCREEN_HEIGHT * scale) / 2);
    corvaneApp->showView(view);
}

void ViewCorvaneApp::returnTo(std::string_view panelName, std::string_view tabName) {
    corvaneApp->showView(refTo(this));
    // Saved directly and not through the sub-panel argument, which ignores an empty name. Here an
    // empty tab name overwrites the saved one, and the panel opens as if none had been chosen.
    saveSelectedHeader(CVPanel::keyOf(panelName), tabName);
    setActivePanelByName(panelName);
}

void ViewCorvaneApp::onReply(const AMFLoaderEvent& reply) {
    const auto panel = _currentPanel;
    // acceptReply() must stay first in the condition: it also frees the method for the next call,
    // and a test before it that failed would skip that.
    if (_callGuard->acceptReply(reply.requestID) && panel && corvaneApp->userLoaded)
        panel->amfUpdate(reply);
    // An open form gets the reply whether or not the guard accepted it. The modal is looked up
    // after the panel has run, so one that the panel has just opened gets this reply too.
    if (const auto form = std::dynamic_pointer_cast<GameScreen>(corvaneApp->activeModal()))
        form->amfUpdate(reply);
}

void ViewCorvaneApp::onCallEnded(const AMFCallEvent& event) {
    _callGuard->endCall(event.request->requestID);
}

// The panel shows what the server holds on the tabs that are chosen: a mail sent, a member demoted, an item used.
void ViewCorvaneApp::reload() {
    if (const auto panel = _currentPanel)
        panel->reload();
}

void ViewCorvaneApp::listenTo(CVPanel& panel) {
    // The lambda is generic because the handlers take different event types, and some take none.
    const auto on = [&](auto type, auto method) { panel.addEventListener(type, this, method); };
    on(CorvaneAppAPICallEvent::EVENT_API_CALL, &ViewCorvaneApp::onAPICall);
    on(CorvaneAppAPICallEvent::EVENT_ANALYTICS_CALL, &ViewCorvaneApp::onAnalyticsCall);
    on(CorvaneAppLoadingEvent::EVENT_LOADING, &ViewCorvaneApp::onLoading);
    on(CorvaneAppLoadingEvent::EVENT_LOADED, &ViewCorvaneApp::hideLoading);
    on(CorvaneErrorEvent::ERROR_GENERIC, &ViewCorvaneApp::onMessage);
    on(CorvanePanelEvents::PANEL_CONTENT_RESIZED, &ViewCorvaneApp::onPanelResized);
    on(CorvanePanelEvents::EVENT_REMOVE_ALL_CLIPS, &ViewCorvaneApp::onRemoveAllClips);
    // A request to hide is one to show nothing: its fields are empty.
    on(CorvanePanelEvents::EVENT_HEADER_SHOW, &ViewCorvaneApp::onHeaderChanged);
    on(CorvanePanelEvents::EVENT_HEADER_HIDE, &ViewCorvaneApp::onHeaderChanged);
    on(CorvanePanelEvents::EVENT_HEADER_BUTTONS_SHOW, &ViewCorvaneApp::onHeaderButtonsChanged);
    on(CorvanePanelEvents::EVENT_HEADER_BUTTONS_HIDE, &ViewCorvaneApp::onHeaderButtonsChanged);
    on(CorvanePanelEvents::EVENT_HEADER_BUTTON_SELECTED, &ViewCorvaneApp::onHeaderButtonSelected);
    on(CorvanePanelEvents::EVENT_SHOW_PANEL_BY_NAME, &ViewCorvaneApp::onShowPanelByName);
    listenForViewRequests(*this, panel);
}

// Once a session has ended, its panel must neither call with it nor cover the login view. An overlay shown for a
// call that the guard dropped waits for the reply that will answer it.
void ViewCorvaneApp::onAPICall(const CorvaneAppAPICallEvent& event) {
    if (!corvaneApp->userLoaded)
        return;
    // Either source is enough: the event may carry the mark itself, or be raised while the app is
    // making calls of its own.
    const bool byItself = event.byItself || CallsByItself::areMadeNow(*corvaneApp);
    const std::string awaited = _callGuard->request({event.methodToCall(), event.params(), event.asker, byItself});
    corvaneApp->loadingOverlay().holdFor(awaited);
}

void ViewCorvaneApp::onAnalyticsCall(const CorvaneAppAPICallEvent& event) {
    corvaneApp->logAnalyticEvent(event.methodToCall(), event.properties());
}

void ViewCorvaneApp::onLoading(const CorvaneAppLoadingEvent& event) {
    if (corvaneApp->userLoaded)
        showLoading(event.loadingMessage);
}

// A confirmation has two outcomes and passes on a function for each; a plain message has only the
// one that runs on closing.
void ViewCorvaneApp::onMessage(const CorvaneErrorEvent& event) {
    const auto& data = event.data;
    if (data.isConfirmation)
        corvaneApp->showConfirmation(event.errorMessage, data.textColor, data.confirmFunction, data.cancelFunction);
    else
        corvaneApp->showMessageWithCloseFunction(event.errorMessage, data.textColor, data.onCloseFunction);
}

void ViewCorvaneApp::onPanelResized(const CorvanePanelEvents& event) {
    _frame->seatPanel(event.data.height, event.data.resetPosition);
}

void ViewCorvaneApp::onRemoveAllClips() {
    pane()->removeAllClips();
}

void ViewCorvaneApp::onHeaderChanged(const CorvanePanelEvents& event) {
    setHeader(event.headerName, event.headerBtnText, event.headerBtnFunction, event.backBtnFunction);
}

// An event without buttons removes the rows at its depth and deeper.
void ViewCorvaneApp::onHeaderButtonsChanged(const CorvanePanelEvents& event) {
    _frame->setHeaderButtons(event.headerButtons, event.headerButtonsDepth);
}

void ViewCorvaneApp::onHeaderButtonSelected(const CorvanePanelEvents& event) {
    // The panel name serves as the key just as it comes, so it must already have the form that
    // CVPanel::keyOf() gives, or savedHeaderOf() will not find the entry.
    saveSelectedHeader(event.panelName, event.selectedHeaderButtonName);
}

void ViewCorvaneApp::onShowPanelByName(const CorvanePanelEvents& event) {
    setActivePanelByName(event.panelName, event.subpanelName);
}

} // namespace corvane
