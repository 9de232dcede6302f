#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class TextField;
class Tick;

/// The form above the search results. It checks nothing: the server judges the name and the range.
class SearchBox : public Sprite {
public:
    static constexpr EventType<> EVENT_SEARCH_CLICKED{"eventSearchClicked"};

    void init();

    std::string playerName() const;
    /// An empty field gives 0.
    int minLevel() const;
    int maxLevel() const;
    /// "anywhere" or "city".
    std::string location() const;

private:
    Ref<TextField> attachLevelField(const std::string& name, std::string_view level);
    void onKeyDown(const KeyboardEvent& event);
    void onSearch() { dispatchEvent(EVENT_SEARCH_CLICKED); }

    Ref<TextField> _txtName;
    Ref<TextField> _txtMin;
    Ref<TextField> _txtMax;
    Ref<Tick> _txtAllCities;
    Ref<TabButton> _btnSearch;
};

} // namespace corvane
