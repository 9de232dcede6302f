/*
 * Lays tiles out in rows from a cursor, `lastX` and `lastY`, which beginLayout() puts back at the
 * top. placeTile() moves it on, addHeader() starts a new section below the tiles so far, and
 * endLayout() turns its position into the panel height.
 */
#include "game/mobile/panels/ItemGridPanel.h"

#include "game/mobile/CVHeader.h"
#include "game/mobile/panels/WidthKeeper.h"
#include "game/mobile/views/shop/ItemTile.h"

namespace corvane {
namespace {

constexpr double SPACE_ABOVE_TITLE = 30;
constexpr double SPACE_BELOW_TITLE = 10;

} // namespace

void ItemGridPanel::construct() {
    CVPanel::construct();
    itemHolder = addChild(create<Sprite>(), "itemHolder");
}

void ItemGridPanel::onHide() {
    CVPanel::onHide();
    removeItems();
}

void ItemGridPanel::beginLayout() {
    hideLoading();
    removeNoListings();
    removeItems();
    itemHolder->addChild(createWidthKeeper(appWidth));
}

void ItemGridPanel::placeTile(const Ref<ItemTile>& tile, double nextRowX) {
    tile->setScale(appScale);
    tile->setPosition(lastX, lastY);
    items.push_back(itemHolder->addChild(tile));
    lastX += tile->width();
    // Wraps early, on the assumption that the next tile is as wide as this one. With a width of
    // 320 and tiles of 100, the cursor goes from 5 to 105, 205 and 305; 305 + 100 exceeds 320, so
    // the fourth tile starts a new row.
    if (lastX + tile->width() > appWidth) {
        lastX = nextRowX;
        lastY += tile->height();
    }
}

void ItemGridPanel::closeSection(double gap) {
    // Measured from the last tile, because after a part-filled row `lastY` is still at that row's
    // top.
    if (!items.empty() && itemHolder->children().back() == items.back())
        lastY = items.back()->y() + items.back()->height() + gap;
}

void ItemGridPanel::addHeader(std::string_view title) {
    closeSection(SPACE_ABOVE_TITLE);
    const auto header = itemHolder->addChild(create<CVHeader>());
    header->setHeaderText(title);
    placeRow(*header);
    lastX = LEFT_MARGIN;
    lastY += SPACE_BELOW_TITLE;
}

void ItemGridPanel::endLayout(double bottomMargin, bool resetPosition) {
    closeSection(0);
    updatePanelHeight(lastY + bottomMargin, resetPosition);
}

void ItemGridPanel::showEmptyList(std::string_view text) {
    beginLayout();
    showNoListings(text);
    updatePanelHeight(noListings->bounds().bottom());
}

void ItemGridPanel::removeItem(ItemTile& tile) {
    tile.removeEventListeners(this);
    tile.removeFromParent();
    // Erased last: until then `items` can hold the reference that keeps the tile alive.
    std::erase_if(items, [&](const auto& item) { return item.get() == &tile; });
}

void ItemGridPanel::removeItems() {
    // removeItem() erases from `items`, which would invalidate a loop over `items` itself.
    for (const auto& tile : std::exchange(items, {}))
        removeItem(*tile);
    itemHolder->removeAllChildren();
    lastX = LEFT_MARGIN;
    lastY = _topMargin;
}

} // namespace corvane
