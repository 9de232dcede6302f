/*
 * Puts a search form above the base's list and sends its fields when the player searches or turns
 * a page. getUsers() is not overridden, so showing the panel sends nothing.
 */
#include "game/mobile/panels/players/CVSubPanelUsersSearch.h"

#include "game/mobile/views/users/SearchBox.h"

namespace corvane {
namespace {

constexpr double SPACE_BELOW_BOX = 20;

} // namespace

void CVSubPanelUsersSearch::construct() {
    constructAs({.panelName = "SEARCH",
                 .loadingText = "Searching...",
                 .category = "search",
                 .pageReply = "searchUsers",
                 .emptyText = "No results\nTry broadening your search"});
}

void CVSubPanelUsersSearch::onShow(std::string_view savedHeader) {
    CVSubPanelUsersGeneric::onShow(savedHeader);
    placeSearchBox();
    updatePanelHeight(lastY);
}

// The base goes first: its removeItems() call reaches placeSearchBox(), which would build a new
// box if the old one were already gone. Clearing the pointer makes the next visit start with a new
// form.
void CVSubPanelUsersSearch::onHide() {
    CVSubPanelUsersGeneric::onHide();
    removeChild(std::exchange(_searchBox, nullptr));
}

void CVSubPanelUsersSearch::removeItems() {
    CVSubPanelUsersGeneric::removeItems();
    placeSearchBox();
}

void CVSubPanelUsersSearch::placeSearchBox() {
    if (!_searchBox) {
        _searchBox = addChild(create<SearchBox>(), "searchBox");
        _searchBox->init();
        _searchBox->setScale(appScale);
        _searchBox->addEventListener(SearchBox::EVENT_SEARCH_CLICKED,
                                     callback(this, &CVSubPanelUsersSearch::doSearch, 1));
    }
    // Recomputed on each call because the base's removeItems() has put lastY back at the top
    // margin, where results would cover the form.
    lastY = _searchBox->bounds().bottom() + SPACE_BELOW_BOX;
}

void CVSubPanelUsersSearch::doSearch(int page) {
    const SearchBox& box = *_searchBox;
    fetch("Mobile.searchUsers", box.playerName(), box.minLevel(), box.maxLevel(), box.location(), page);
}

} // namespace corvane
