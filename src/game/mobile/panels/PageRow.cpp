/*
 * Builds a centred window of page numbers and marks the active one. FIRST and LAST are added only
 * when there are more pages than the window holds. Every button reports its page through
 * onButton() to the callback given to init().
 */
#include "game/mobile/panels/PageRow.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr double BUTTON_SIDE = 42;
constexpr double BUTTON_GAP = 10;
constexpr double END_BUTTON_WIDTH = 70;
constexpr double END_BUTTON_GAP = 20;
} // namespace

void PageRow::init(int pages, int activePage, CallbackOf<int> gotoPage) {
    _gotoPage = std::move(gotoPage);
    _pageTabManager = create<TabButtonManager>();

    // The active page stands in the middle, except near either end.
    const int count = std::min(pages, MAX_DISPLAYED_PAGE_BUTTONS);
    // With 10 pages, page 7 gives 5 to 9, and page 10 is held back to 6 to 10. An active page
    // below 1 counts as 1.
    const int first = std::clamp(std::max(activePage, 1) - count / 2, 1, pages - count + 1);
    const double pitch = buttonSide() + BUTTON_GAP;
    // `count * pitch` includes a gap after the last button, which is added back here. At scale 1
    // and a width of 640, five buttons take 250 and start at 195.
    const double left = (_appWidth - count * pitch + BUTTON_GAP) / 2;
    for (int i = 0; i < count; ++i) {
        const auto number = std::to_string(first + i);
        _pageTabManager->addTab(addButton("RedPageButton", number, first + i, left + i * pitch, buttonSide()), number);
    }
    _pageTabManager->setActiveTabByName(std::to_string(activePage));

    if (pages > count) {
        const double width = END_BUTTON_WIDTH * _appScale;
        addButton("GrayButton", "FIRST", 1, left - END_BUTTON_GAP - width, width);
        // The numbers are centred, so `_appWidth - left` is their right edge.
        addButton("GrayButton", "LAST", pages, _appWidth - left + END_BUTTON_GAP, width);
    }
}

double PageRow::buttonSide() const {
    return BUTTON_SIDE * _appScale;
}

Ref<TabButton> PageRow::addButton(std::string_view skin, std::string_view label, int page, double x, double width) {
    return addChild(TabButton::make(skin, {x, 0, width, buttonSide()}, label, callback(this, &PageRow::onButton, page)),
                    label);
}

} // namespace corvane
