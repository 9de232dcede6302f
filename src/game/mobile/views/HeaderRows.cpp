/*
 * Lays out strips of tab buttons below each other, one strip for a depth. Setting a row first
 * drops the rows at its depth and deeper and then appends the new one, so _rows stays sorted by
 * depth and removeRows() can work from the back until it meets a shallower row.
 */
#include "game/mobile/views/HeaderRows.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "platform/display/Artwork.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr double SIDE_MARGIN = 5;
constexpr double BUTTON_HEIGHT = 45;
/// A deeper row with fewer buttons than this leaves the rest of its width free.
constexpr std::size_t FEWEST_DEEP_COLUMNS = 3;
} // namespace

void HeaderRows::setRow(const std::vector<Ref<TabButton>>& buttons, int depth) {
    depth = std::max(depth, 0);
    removeRows(depth);
    if (buttons.empty())
        return;

    const Row& row = _rows.emplace_back(Row{depth, addChild(create<Sprite>()), create<TabButtonManager>()});
    const auto background = row.strip->addChild(createWithSymbol<Artwork>("SubNavBG"));
    background->setScale(_appScale);
    // Placed by depth and not by its index in _rows, so a depth without a row keeps its space
    // free.
    row.strip->setY(depth * background->height());

    const double width = buttonWidth(buttons.size(), depth);
    double x = SIDE_MARGIN;
    for (const auto& button : buttons) {
        button->setDimensions(width, BUTTON_HEIGHT * _appScale);
        button->setX(std::exchange(x, x + width));
        row.strip->addChild(button, "tab" + button->tabName);
        row.group->addTab(button, button->tabName);
    }
}

double HeaderRows::buttonWidth(std::size_t count, int depth) const {
    // With an app width of 480, two buttons at depth 0 get 235 each. At depth 1 they are sized as
    // if they were three, and get about 156.7 each.
    const std::size_t columns = depth == 0 ? count : std::max(count, FEWEST_DEEP_COLUMNS);
    return (_appWidth - 2 * SIDE_MARGIN) / static_cast<double>(columns);
}

void HeaderRows::removeRows(int fromDepth) {
    while (!_rows.empty() && _rows.back().depth >= fromDepth) {
        removeChild(_rows.back().strip);
        _rows.pop_back();
    }
}

} // namespace corvane
