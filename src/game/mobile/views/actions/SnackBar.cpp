/*
 * Keeps a swipe pane of snack rows in step with a list of item records, using a map from item id
 * to row that mirrors the pane's clips. A full rebuild goes through fill, while reconcile updates
 * known rows, adds new ones and drops those out of stock. Both end in onRowsChanged, which shows
 * either the empty notice or the page dots. A row's purchase event is handed to _onUse together
 * with the row.
 */
#include "game/mobile/views/actions/SnackBar.h"

#include "framework/components/swipepane/PageIndicator.h"
#include "framework/components/swipepane/SwipePanePaginated.h"
#include "game/mobile/views/actions/SnackBarDisplayObject.h"

#include <algorithm>

namespace corvane {
namespace {

// Page and window share the centre x = 240, so the window reaches 47 past the page on each side.
constexpr Rect PAGE{59, 355, 362, 127};
/// Wider than a page, so that the neighbouring ones show at both sides.
constexpr Rect WINDOW{12, 355, 456, 127};
constexpr double DOTS_BELOW_PAGE = 3;
constexpr double DOT_CELL_SIZE = 20;

} // namespace

void SnackBar::construct() {
    Sprite::construct();
    loadSymbol("SnackBar");
    _noSnacks = child("noSnacks");

    _snackBarSwipePane = addChild(create<SwipePanePaginated>(PAGE.width, PAGE.height, 0, 0, 0), "snackBarSwipePane");
    _snackBarSwipePane->setPosition(PAGE.topLeft());
    _snackBarSwipePane->overrideMaskDimensions(WINDOW.x, WINDOW.y, WINDOW.width, WINDOW.height);

    _snackBarPageIndicator =
        create<PageIndicator>(PAGE.center().x, PAGE.bottom() + DOTS_BELOW_PAGE,
                              PageIndicator::INDICATOR_ORIENTATION_HORIZONTAL, false, DOT_CELL_SIZE);
    addChild(_snackBarPageIndicator, "snackBarPageIndicator")->setVisible(false);
    _snackBarSwipePane->setPageIndicator(_snackBarPageIndicator);
}

void SnackBar::fill(const Value& items) {
    _snackBarSwipePane->removeAllClips();
    _snackBarItemsById.clear();
    for (const Value& item : items.items())
        addRow(item);
    _snackBarSwipePane->setPage(0, false, true);
    onRowsChanged();
}

void SnackBar::reconcile(const Value& items) {
    const Value::List records = items.items();
    // Going backwards lets the earliest record of a repeated id be applied last: quantities 3 and
    // 8 under one id leave the row showing 3. New rows are added in this reversed order as well.
    for (auto item = records.rbegin(); item != records.rend(); ++item) {
        if (const auto known = _snackBarItemsById.find((*item)["id"].toInt32()); known != _snackBarItemsById.end())
            known->second->updateData(*item);
        else
            addRow(*item);
    }
    removeRowsNotIn(records);
    onRowsChanged();
}

void SnackBar::addRow(const Value& item) {
    // The negated comparison also turns away a quantity that is NaN, which `< 1` would let
    // through.
    if (!(item["quantity"].toNumber() >= 1) || _snackBarItemsById.contains(item["id"].toInt32()))
        return;
    const auto row = create<SnackBarDisplayObject>();
    // This sets itemID, the key under which the row is stored below.
    row->init(item, _imageLoader.lock());
    row->addEventListener(SnackBarDisplayObject::EVENT_PURCHASED, this, &SnackBar::onPurchased);
    _snackBarSwipePane->addClip(row);
    _snackBarItemsById[row->itemID] = row;
}

void SnackBar::removeRowsNotIn(const Value::List& items) {
    // The loop runs over a copy, as erasing from the map itself would invalidate the iterator in
    // use.
    for (const auto& [id, row] : std::map(_snackBarItemsById)) {
        const auto isInStock = [id = id](const Value& item) {
            return item["id"].toInt32() == id && item["quantity"].toNumber() > 0;
        };
        if (std::ranges::none_of(items, isInStock)) {
            _snackBarSwipePane->removeClip(row);
            _snackBarItemsById.erase(id);
        }
    }
}

void SnackBar::onRowsChanged() {
    _noSnacks->setVisible(_snackBarItemsById.empty());
    _snackBarPageIndicator->setVisible(!_snackBarItemsById.empty());
}

void SnackBar::onPurchased(const Event& event) {
    _onUse(*static_cast<const SnackBarDisplayObject*>(event.target()));
}

} // namespace corvane
