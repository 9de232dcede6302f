/*
 * Lays out a column of rows for its subclasses. They call startList(), then addRow() or addRowOf()
 * for each entry, then endList(), which adds the page buttons and reports `lastY` as the height.
 */
#include "game/mobile/panels/FeedPanel.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "platform/services/Log.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double ROW_OVERLAP = 2;

} // namespace

void FeedPanel::Paging::count(const Value& list) {
    const double rows = list["total"].toInt32();
    const int rowsPerPage = list["listings"].toInt32();
    // Rounds up, so a part-filled page counts: 41 rows at 20 a page give 3 pages. Zero rows per
    // page gives 0 pages instead of a division by zero.
    total = rowsPerPage > 0 ? toInt32(std::ceil(rows / rowsPerPage)) : 0;
}

void FeedPanel::traceErrors(const AMFLoaderEvent& reply) {
    if (!reply.errors.empty())
        trace(reply.methodCalled + " failed: " + reply.errorString);
}

void FeedPanel::kill() {
    CVPanel::kill();
    removeRows();
}

void FeedPanel::startList() {
    hideLoading();
    removeNoListings();
    removeRows();
    lastY = startY;
}

void FeedPanel::addRow(const Ref<Sprite>& row) {
    placeRow(*row, ROW_OVERLAP);
    _rows.push_back(addChild(row));
}

void FeedPanel::addRowOf(int playerId, const Ref<Sprite>& row) {
    row->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE,
                          callback(this, &FeedPanel::showPlayerProfile, playerId));
    addRow(row);
}

void FeedPanel::endList(const Paging& paging) {
    addPageButtons(paging.total, paging.current);
    updatePanelHeight(lastY);
}

void FeedPanel::removeRows() {
    // The exchange leaves `_rows` empty at once, so rowCount() starts again from 0, while the
    // temporary list keeps the rows alive until they are detached.
    for (const auto& row : std::exchange(_rows, {})) {
        row->removeEventListeners(this);
        removeChild(row);
    }
}

} // namespace corvane
