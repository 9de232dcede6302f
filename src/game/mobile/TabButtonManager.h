#pragma once

#include "platform/events/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class Event;
class TabButton;

/// Keeps one tab of a group selected.
class TabButtonManager : public Object {
public:
    /// A later tab of the same name takes the name.
    void addTab(const Ref<TabButton>& tab, std::string_view tabName);
    void removeTab(const Ref<TabButton>& tab);
    void removeTabByName(std::string_view tabName);
    void removeAllTabs();

    /// None deselects them all.
    void setActiveTab(const Ref<TabButton>& tab);
    /// The empty name changes nothing; an unknown one deselects them all.
    void setActiveTabByName(std::string_view tabName);

    Ref<TabButton> selectedTab() const;
    /// Empty when no tab is selected.
    std::string selectedTabName() const;

private:
    Ref<TabButton> tabNamed(std::string_view tabName) const;
    void tabClicked(const Event& event);

    std::vector<Ref<TabButton>> _tabs;
};

} // namespace corvane
