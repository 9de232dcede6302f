/*
 * Fills a paginated pane with one TilePlan per record, and steers it by two arrows and a row of
 * dots. Arrows, dots and swipes all act on the pane, whose PAGE_CHANGED event brings the arrows up
 * to date, so the panel keeps no page number of its own. The pane has to exist before the paging,
 * whose callbacks are bound to it.
 */
#include "game/block/widgets/PlansPanel.h"

#include "framework/components/swipepane/PageIndicator.h"
#include "framework/components/swipepane/SwipePanePaginated.h"
#include "game/block/events/PlanEvent.h"
#include "game/block/events/Relay.h"
#include "game/block/widgets/TilePlan.h"
#include "platform/display/Artwork.h"

namespace corvane {
namespace {

constexpr Rect PANE_BOX{0, 30, 440, 110};
// Half of the pane's width of 440. The pane reaches from y = 30 to 140, so the dots lie inside its
// box.
constexpr Point DOTS_CENTER{220, 123};

/// The usual dots are dark, and would be lost on the panel.
class BrassPageIndicator : public PageIndicator {
public:
    using PageIndicator::PageIndicator;

protected:
    Ref<DisplayObject> createIndicatorPage() const override { return createWithSymbol<Artwork>("PlanPageDot"); }
};

} // namespace

void PlansPanel::construct() {
    Sprite::construct();
    loadSymbol("PlansPanel");
    createPane();
    createPaging();
    setCacheAsBitmap(true);
}

// The cell width is measured on a TilePlan made for that alone and never given data.
void PlansPanel::createPane() {
    _pane = addChild(create<SwipePanePaginated>(PANE_BOX.width, PANE_BOX.height, 0, 0, 0), "plansPane");
    _pane->setPosition(PANE_BOX.topLeft());
    // Cells of the full height keep the tiles at the top, clear of the dots.
    _pane->forceClipDimensions(create<TilePlan>(_imageLoader)->width(), PANE_BOX.height);
    _pane->addEventListener(SwipePanePaginated::PAGE_CHANGED, this, &PlansPanel::updateArrows);
}

void PlansPanel::createPaging() {
    // The arrows come from the symbol and are added again here, after the pane.
    _btnPrev = addChild(child<TapButton>("btnPrevPlans"));
    _btnPrev->init(callback(_pane, &SwipePanePaginated::prevPage));
    _btnNext = addChild(child<TapButton>("btnNextPlans"));
    _btnNext->init(callback(_pane, &SwipePanePaginated::nextPage));
    const auto dots = create<BrassPageIndicator>(DOTS_CENTER.x, DOTS_CENTER.y, PageIndicator::Orientation::Horizontal);
    dots->setPageClickHandler(callback(this, &PlansPanel::showPage));
    _pane->setPageIndicator(addChild(dots, "pageIndicator"));
    updateArrows();
}

// Replaces the whole list. The tiles do not outlast an update, so listeners belong on the panel,
// which passes the tiles' event on.
void PlansPanel::updatePlans(const Value& records) {
    _pane->removeAllClips();
    for (const Value& record : records.items()) {
        const auto tile = create<TilePlan>(_imageLoader);
        tile->setData(record);
        relay(*tile, this, PlanEvent::EVENT_SHOW_PLAN_DETAIL);
        _pane->addClip(tile);
    }
    // The page shown before may not exist in the new list.
    _pane->setPage(0, false, true);
}

void PlansPanel::showPage(int page) {
    _pane->setPage(page, true, true);
}

// Of three pages, the first shows only the next arrow, the second both and the last only the
// previous one. With one page or none, both are hidden.
void PlansPanel::updateArrows() {
    _btnPrev->setVisible(_pane->page() > 0);
    _btnNext->setVisible(_pane->page() < _pane->pages() - 1);
}

} // namespace corvane
