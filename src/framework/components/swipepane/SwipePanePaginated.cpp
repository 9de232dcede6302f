#include "framework/components/swipepane/SwipePanePaginated.h"

#include "framework/components/swipepane/PageIndicator.h"
#include "platform/data/Number.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

double roomPerCell(double room, double cell, int cells) {
    return std::floor((room - cells * cell) / cells);
}

} // namespace

void SwipePanePaginated::addedToStageHandler() {
    SwipePane::addedToStageHandler();
    if (isVertical()) {
        addEventListener(GestureEvent::SWIPE_UP, this, &SwipePanePaginated::swipeUpHandler);
        addEventListener(GestureEvent::SWIPE_DOWN, this, &SwipePanePaginated::swipeDownHandler);
    } else {
        addEventListener(GestureEvent::SWIPE_LEFT, this, &SwipePanePaginated::swipeLeftHandler);
        addEventListener(GestureEvent::SWIPE_RIGHT, this, &SwipePanePaginated::swipeRightHandler);
    }
}

void SwipePanePaginated::setPage(int page, bool tween, bool forcePageChange) {
    if (!dragging() && !forcePageChange)
        return;
    killTweens();
    _page = std::clamp(page, 0, _pages - 1);
    if (tween)
        tweenContentTo(-_page * paneLength(), SNAP_SECONDS);
    else
        setContentOffset(-_page * paneLength());
    if (const auto indicator = pageIndicator())
        indicator->setPage(_page);
    updateClipDisplay();
    dispatchEvent(PAGE_CHANGED);
}

void SwipePanePaginated::setPages(int pages) {
    _pages = std::max(pages, 1);
    if (const auto indicator = pageIndicator(); indicator && indicator->maxpage() != _pages)
        indicator->setMaxpage(_pages);
    dispatchEvent(MAXPAGES_CHANGED);
}

void SwipePanePaginated::containerStopDrag() {
    SwipePane::containerStopDrag();
    const int before = _page;
    setPage(toInt32(-roundHalfUp(contentOffset() / paneLength())));
    // The drag has turned the page, so its flick must not turn another.
    if (_page != before)
        gesture_velocityX = gesture_velocityY = 0;
}

void SwipePanePaginated::setDimensions(const DisplayObject& clip) {
    if (!_grid.forced) {
        _grid.clipW = clip.width();
        _grid.clipH = clip.height();
    }
    _grid.maxCols = cellsFitting(pageWidthPadded(), _grid.clipW * (1 + gutter()));
    _grid.maxRows = cellsFitting(pageHeightPadded(), _grid.clipH * (1 + gutter()));
    _grid.spacing = std::max(0.0, std::min(roomPerCell(pageWidthPadded(), _grid.clipW, _grid.maxCols),
                                           roomPerCell(pageHeightPadded(), _grid.clipH, _grid.maxRows)));
    _grid.start = {(paneWidth() - _grid.size().x) / 2, (paneHeight() - _grid.size().y) / 2};
    _cursor.row = 1;
    setCurrentColumn(1);
}

void SwipePanePaginated::setCurrentColumn(int column) {
    _cursor.column = column;
    wrapCursor(_cursor.column, _grid.maxCols, _cursor.row, _grid.maxRows);
}

void SwipePanePaginated::setCurrentRow(int row) {
    _cursor.row = row;
    wrapCursor(_cursor.row, _grid.maxRows, _cursor.column, _grid.maxCols);
}

/// Carries from the coordinate that was written to the other one, and from that to the page.
void SwipePanePaginated::wrapCursor(int& inner, int innerCount, int& outer, int outerCount) {
    const auto carry = [](int& digit, int count, int& next) {
        if (digit >= 1 && digit <= count)
            return;
        next += digit < 1 ? -1 : 1;
        digit = digit < 1 ? count : 1;
    };
    carry(inner, innerCount, outer);
    carry(outer, outerCount, _layoutPage);
    const double pageStart = (_layoutPage - 1) * paneLength();
    _cursor.position =
        _grid.slot(_cursor.column, _cursor.row) + (isVertical() ? Point{0, pageStart} : Point{pageStart, 0});
}

void SwipePanePaginated::onClipsChanged() {
    setPages(1 + (static_cast<int>(clips().size()) - 1) / (_grid.maxCols * _grid.maxRows));
}

void SwipePanePaginated::removeClip(Ref<DisplayObject> clip) {
    SwipePane::removeClip(std::move(clip));
    setPage(_page, true, true);
}

Rect SwipePanePaginated::calculateDragBounds() const {
    return {0, 0, paneWidth() * (isVertical() ? 1 : _pages), paneHeight() * (isVertical() ? _pages : 1)};
}

} // namespace corvane
