/*
 * Holds the tabs in the order they were added and stores no selection of its own: the selected tab
 * is read from the buttons. A click and setActiveTab() both go through the whole list, selecting
 * the one and deselecting the others. Lookups run from the back, so the latest match wins.
 */
#include "game/mobile/TabButtonManager.h"

#include "game/mobile/TabButton.h"

#include <algorithm>

namespace corvane {

void TabButtonManager::addTab(const Ref<TabButton>& tab, std::string_view tabName) {
    tab->tabName = tabName;
    tab->addEventListener(PointerEvent::CLICK, this, &TabButtonManager::tabClicked);
    _tabs.push_back(tab);
}

void TabButtonManager::removeTab(const Ref<TabButton>& tab) {
    if (!tab)
        return;
    tab->removeEventListeners(this);
    // Takes out every entry for this tab, so one that was added twice is gone as well.
    std::erase(_tabs, tab);
}

void TabButtonManager::removeTabByName(std::string_view tabName) {
    removeTab(tabNamed(tabName));
}

void TabButtonManager::removeAllTabs() {
    for (const auto& tab : std::exchange(_tabs, {}))
        tab->removeEventListeners(this);
}

void TabButtonManager::setActiveTab(const Ref<TabButton>& tab) {
    for (const auto& member : _tabs)
        member->setSelected(member == tab);
}

void TabButtonManager::setActiveTabByName(std::string_view tabName) {
    if (!tabName.empty())
        setActiveTab(tabNamed(tabName));
}

Ref<TabButton> TabButtonManager::selectedTab() const {
    // Several can be selected at once before the first setActiveTab(), since init() selects each
    // button: with A, B and C just added, this finds C.
    const auto found = std::find_if(_tabs.rbegin(), _tabs.rend(), [](const auto& tab) { return tab->selected(); });
    return found == _tabs.rend() ? nullptr : *found;
}

std::string TabButtonManager::selectedTabName() const {
    const auto tab = selectedTab();
    return tab ? tab->tabName : "";
}

Ref<TabButton> TabButtonManager::tabNamed(std::string_view tabName) const {
    const auto isNamed = [&](const auto& tab) { return tab->tabName == tabName; };
    const auto found = std::find_if(_tabs.rbegin(), _tabs.rend(), isNamed);
    return found == _tabs.rend() ? nullptr : *found;
}

void TabButtonManager::tabClicked(const Event& event) {
    setActiveTab(refTo(static_cast<TabButton*>(event.currentTarget())));
}

} // namespace corvane
