#pragma once

#include "framework/components/swipepane/SwipePane.h"

namespace corvane {

class PageIndicator;

/// A pane that shows its clips page by page. A drag ends on the nearest page, and a flick turns one.
/// The grid is measured at the first clip only, and `gutter` is a share of the cell's size.
class SwipePanePaginated : public SwipePane {
public:
    /// After every setPage() that acts, also when the page is the same.
    static constexpr EventType<> PAGE_CHANGED{"page_changed"};
    static constexpr EventType<> MAXPAGES_CHANGED{"maxpages_changed"};

    SwipePanePaginated(double width, double height, double gutter = 0.1, double minPaddingX = 10,
                       double minPaddingY = 10, Direction direction = Direction::Horizontal)
        : SwipePane(width, height, gutter, minPaddingX, minPaddingY, direction) {}

    /// Counted from 0.
    int page() const { return _page; }
    /// Outside a drag it acts only with `forcePageChange`.
    void setPage(int page, bool tween = true, bool forcePageChange = false);
    void nextPage() { setPage(_page + 1, true, true); }
    void prevPage() { setPage(_page - 1, true, true); }

    /// An empty pane has one.
    int pages() const { return _pages; }
    void setPages(int pages);

    /// The indicator follows from the next change on. Whoever shows it owns it.
    void setPageIndicator(const Ref<PageIndicator>& indicator) { _pageIndicator = indicator; }
    Ref<PageIndicator> pageIndicator() const { return _pageIndicator.lock(); }

    void removeClip(Ref<DisplayObject> clip) override;
    /// Beyond a page's last cell, or before its first, these go on into the neighbouring page.
    void setCurrentColumn(int column) override;
    void setCurrentRow(int row) override;

protected:
    void addedToStageHandler() override;
    void swipeLeftHandler(const GestureEvent&) override { nextPage(); }
    void swipeRightHandler(const GestureEvent&) override { prevPage(); }
    void swipeUpHandler(const GestureEvent&) override { nextPage(); }
    void swipeDownHandler(const GestureEvent&) override { prevPage(); }
    void containerStopDrag() override;

    bool needsMeasuring(const DisplayObject&) const override { return !_grid.measured; }
    void setDimensions(const DisplayObject& clip) override;
    void incrementPosition() override { setCurrentColumn(currentColumn() + 1); }
    void decrementPosition() override { setCurrentColumn(currentColumn() - 1); }
    void onClipsChanged() override;
    Rect calculateDragBounds() const override;

private:
    void wrapCursor(int& inner, int innerCount, int& outer, int outerCount);

    int _page = 0;
    int _pages = 1;
    int _layoutPage = 1; ///< The page of the cursor, counted from 1.
    Weak<PageIndicator> _pageIndicator;
};

} // namespace corvane
