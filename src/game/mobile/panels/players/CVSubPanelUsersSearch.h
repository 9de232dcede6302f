#pragma once

#include "game/mobile/panels/players/CVSubPanelUsersGeneric.h"

namespace corvane {

class SearchBox;

/// Finds players by name, level and city. Each visit starts with a fresh form and no results.
class CVSubPanelUsersSearch : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

    void onShow(std::string_view savedHeader = {}) override;
    void onHide() override;

protected:
    void construct() override;
    void gotoPage(int page) override { doSearch(page); }
    void removeItems() override;

private:
    void placeSearchBox();
    void doSearch(int page);

    Ref<SearchBox> _searchBox;
};

} // namespace corvane
