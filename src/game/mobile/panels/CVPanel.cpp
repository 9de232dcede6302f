// The lifecycle, the sub-panels and their tabs. CVPanelRequests.cpp and CVPanelLayout.cpp hold the rest of the class.

#include "game/mobile/panels/CVPanel.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/events/CorvanePanelEvents.h"
#include "platform/data/Text.h"
#include "platform/display/Bitmap.h"

#include <algorithm>

namespace corvane {

namespace {

/// "YOUR JOB" gives "Your job".
std::string sentenceCase(std::string_view name) {
    return text::toUpper(text::slice(name, 0, 1)) + text::toLower(text::slice(name, 1));
}

} // namespace

// setSavedHeader() names the panel by this key, so whoever looks up a selected tab by it depends
// on the prefix.
std::string CVPanel::keyOf(std::string_view panelName) {
    return "com.nimbrook.sites.corvane.mobile.panels::" + std::string(panelName);
}

// A negative depth becomes 0, the depth of a top panel, which gets the larger row's "TabButtonTop"
// symbol.
CVPanel::CVPanel(const AppInfo& appInfo, int depth)
    : panelDepth(std::max(depth, 0)), appScale(appInfo.appScale), appDevice(appInfo.appDevice), cvData(appInfo),
      appWidth(appInfo.appWidth), appHeight(appInfo.appHeight), _headerTabManager(create<TabButtonManager>()) {}

void CVPanel::init(const Ref<ImageLoader>& loader, double width, double height) {
    setImageLoader(loader);
    setAppDimensions(width, height);
    _headerButtons = createHeaderButtons();
}

// Only the active sub-panel is told. The others receive the record when setActiveSubPanelByName()
// opens them.
void CVPanel::updateUser(const Ref<UserObject>& record) {
    user = record;
    if (currentSubPanel)
        currentSubPanel->updateUser(record);
}

void CVPanel::onShow(std::string_view savedHeader) {
    startX = startY = lastX = lastY = 0;
    _savedHeaderName = savedHeader;
    loadSavedHeader();
    // This row removes the deeper ones, so the sub-panel is shown once more to bring its own back.
    showHeaderButtons(panelDepth);
    subPanelUpdate();
}

// The request runs down the chain of active sub-panels, and the one without a sub-panel of its own
// shows itself again.
void CVPanel::reload() {
    if (currentSubPanel)
        currentSubPanel->reload();
    else
        onShow();
}

void CVPanel::amfUpdate(const AMFLoaderEvent& reply) {
    if (currentSubPanel)
        currentSubPanel->amfUpdate(reply);
}

void CVPanel::resetMainScrollPanel(bool animatePanel) {
    if (currentSubPanel)
        currentSubPanel->resetMainScrollPanel(animatePanel);
}

void CVPanel::onHide() {
    if (currentSubPanel)
        currentSubPanel->onHide();
    removeNoListings();
    removeChild(std::exchange(_wPreserver, nullptr));
}

void CVPanel::kill() {
    if (currentSubPanel)
        currentSubPanel->kill();
}

// True for this panel and for those along the chain of active sub-panels. A sub-panel behind
// another tab does not count.
bool CVPanel::isShowing(const CVPanel* panel) const {
    return panel == this || (currentSubPanel && currentSubPanel->isShowing(panel));
}

void CVPanel::setSubPanels(Panels panels) {
    removeSubPanels();
    _subPanels = std::move(panels);
    // setSavedHeader() builds its key from name(), so each panel needs its name before it can
    // report a selected tab.
    for (const auto& panel : _subPanels)
        panel->setName(panel->panelName);
    relayRequests();
    _headerButtons = createHeaderButtons();
}

void CVPanel::removeSubPanels() {
    // The list is emptied before the loop starts, so a lookup made during the removal finds no
    // panel that is on its way out.
    for (const auto& panel : std::exchange(_subPanels, {})) {
        panel->removeEventListeners(this);
        removeChild(panel);
    }
    currentSubPanel = nullptr;
    _headerTabManager->removeAllTabs();
}

Ref<CVPanel> CVPanel::subPanelNamed(std::string_view name) const {
    const auto found = std::ranges::find(_subPanels, name, &CVPanel::panelName);
    return found == _subPanels.end() ? nullptr : *found;
}

void CVPanel::setActiveSubPanelByName(const std::string& name) {
    const auto panel = subPanelNamed(name);
    // An unknown name leaves the current sub-panel on show.
    if (!panel)
        return;
    if (currentSubPanel) {
        currentSubPanel->onHide();
        currentSubPanel->removeFromParent();
    }
    removeAllClips();
    setSavedHeader(name);

    currentSubPanel = panel;
    panel->appScale = appScale;
    panel->appDevice = appDevice;
    // The loader, the size and the user must be in place before subPanelUpdate() calls the panel's
    // onShow().
    panel->init(imageLoader, appWidth, appHeight);
    panel->updateUser(user);
    subPanelUpdate();

    addClip(panel, 0, 0);
    // Measured after onShow(), so that the height takes in what the panel laid out there.
    lastY = panel->height();
    updatePanelHeight(lastY);
}

void CVPanel::setSavedHeader(std::string_view headerName) {
    _savedHeaderName = headerName;
    CorvanePanelEvents event(CorvanePanelEvents::EVENT_HEADER_BUTTON_SELECTED);
    event.panelName = keyOf(name());
    event.selectedHeaderButtonName = _savedHeaderName;
    dispatchEvent(event);
}

void CVPanel::loadSavedHeader() {
    if (_subPanels.empty())
        return;
    // A name that matches no sub-panel falls back to the first. Opening it also overwrites
    // _savedHeaderName, so the next step marks the tab that was really opened and not the one
    // asked for.
    const auto saved = subPanelNamed(_savedHeaderName);
    setActiveSubPanelByName((saved ? saved : _subPanels.front())->panelName);
    _headerTabManager->setActiveTabByName(_savedHeaderName);
}

// Without a sub-panel, this panel's own buttons go one row below its depth: a panel at depth 1
// uses row 2. A sub-panel without buttons brings no row, so this panel's row is shown again to
// clear deeper ones left by another tab.
void CVPanel::subPanelUpdate() {
    if (!currentSubPanel)
        return showHeaderButtons(panelDepth + 1);
    currentSubPanel->onShow();
    if (currentSubPanel->headerButtons().empty())
        showHeaderButtons(panelDepth);
}

CVPanel::Buttons CVPanel::createHeaderButtons() {
    _headerTabManager->removeAllTabs();
    const bool top = panelDepth == 0;
    Buttons buttons;
    for (const auto& panel : _subPanels) {
        // The same key opens the panel and names its tab, so setActiveTabByName() can find the tab
        // by panelName. Only the caption changes with depth.
        const std::string& key = panel->panelName;
        const auto button = createWithSymbol<TabButton>(top ? "TabButtonTop" : "TabButtonSub");
        button->init(callback(this, &CVPanel::setActiveSubPanelByName, key), top ? key : sentenceCase(key));
        _headerTabManager->addTab(button, key);
        buttons.push_back(button);
    }
    return buttons;
}

void CVPanel::setHeaderButtons(Buttons buttons, int depth) {
    // At the panel's own depth the old row is removed first, and an empty list ends there. At any
    // other depth the buttons are shown without that removal.
    if (depth == panelDepth) {
        removeHeaderButtons();
        if (buttons.empty())
            return;
    }
    _headerButtons = std::move(buttons);
    showHeaderButtons(depth);
}

void CVPanel::showHeaderButtons(int depth) {
    CorvanePanelEvents event(CorvanePanelEvents::EVENT_HEADER_BUTTONS_SHOW);
    event.headerButtons = _headerButtons;
    event.headerButtonsDepth = depth;
    dispatchEvent(event);
}

void CVPanel::removeHeaderButtons() {
    _headerTabManager->removeAllTabs();
    dispatchEvent(CorvanePanelEvents(CorvanePanelEvents::EVENT_HEADER_BUTTONS_HIDE));
}

} // namespace corvane
