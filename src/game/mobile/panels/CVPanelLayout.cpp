// A panel's size, and the pieces that lists are laid out with.

#include "game/mobile/events/CorvanePanelEvents.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PageRow.h"
#include "game/mobile/panels/WidthKeeper.h"
#include "platform/data/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace corvane {

namespace {
constexpr double HEIGHT_MARKER_SIDE = 2;
constexpr double SPACE_WITHOUT_PAGES = 20;
constexpr double SPACE_ABOVE_PAGES = 5;
constexpr double SPACE_BELOW_PAGES = 40;
} // namespace

void CVPanel::setAppDimensions(double width, double height) {
    // Written as a negation so that NaN is turned away as well; the old size and width keeper then
    // stay.
    if (!(width > 0 && height > 0))
        return;
    appWidth = width;
    appHeight = height;
    removeChild(_wPreserver);
    _wPreserver = createWidthKeeper(width);
    // Index 0 puts it behind the rest of the content.
    addChildAt(_wPreserver, 0);
}

void CVPanel::addClip(const Ref<DisplayObject>& clip, double x, double y) {
    clip->setPosition(x, y);
    addChild(clip);
}

void CVPanel::placeRow(DisplayObject& row, double overlap) {
    row.setScale(appScale);
    row.setY(lastY);
    row.setCacheAsBitmap(true);
    // The height is read after the scaling above. With `lastY` at 100, a scaled height of 60 and
    // an overlap of 2, the next row starts at 158.
    lastY += row.height() - overlap;
}

void CVPanel::updatePanelHeight(double height, bool resetPosition) {
    if (!_forceHeightClip)
        _forceHeightClip = Shape::rectangle({0, 0, HEIGHT_MARKER_SIDE, HEIGHT_MARKER_SIDE}, {.alpha = 0});
    // The transparent marker ends exactly at `height`: for 500 it covers 498 to 500. It is made
    // once and then moved.
    addClip(_forceHeightClip, 0, height - HEIGHT_MARKER_SIDE);

    CorvanePanelEvents event(CorvanePanelEvents::PANEL_CONTENT_RESIZED);
    event.data = {height, resetPosition};
    dispatchEvent(event);
}

void CVPanel::addPageButtons(int pages, int activePage) {
    removePageButtons();
    // A single page gets no buttons, only some space at the foot.
    if (pages < 2) {
        lastY += SPACE_WITHOUT_PAGES;
        return;
    }
    _pageRow = addChild(create<PageRow>(appWidth, appScale), "pageRow");
    _pageRow->init(pages, activePage, callback(this, &CVPanel::gotoPage));
    _pageRow->setY(lastY + SPACE_ABOVE_PAGES);
    // From `lastY` 300 with buttons of side 40, the row stands at 305 and the cursor moves to 305
    // + 40 + 40 = 385.
    lastY = _pageRow->y() + _pageRow->buttonSide() + SPACE_BELOW_PAGES;
}

void CVPanel::removePageButtons() {
    removeChild(std::exchange(_pageRow, nullptr));
}

void CVPanel::showNoListings(std::string_view description) {
    // Takes away an earlier notice, so that repeated calls leave just one. `lastY` is not moved
    // past the notice.
    removeNoListings();
    noListings = addChild(createWithSymbol("EmptyListing"), "noListings");
    noListings->child<TextField>("txtDescription")->setText(text::toUpper(description));
    noListings->setScale(appScale);
    noListings->setY(lastY);
}

void CVPanel::removeNoListings() {
    if (noListings)
        std::exchange(noListings, nullptr)->removeFromParent();
}

} // namespace corvane
