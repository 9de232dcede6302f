#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

/// What mail, shouts and events share: one column of rows, which is always drawn anew as a whole.
class FeedPanel : public CVPanel {
public:
    using CVPanel::CVPanel;

    void kill() override;

protected:
    /// Where a list stands that the server cuts into pages.
    struct Paging {
        int current = 1;
        int total = 0;

        /// Counts the pages by the `total` and `listings` of a list's params.
        void count(const Value& list);
        /// Deleting the last row of the last page leaves a list there.
        bool isPastTheEnd() const { return total > 0 && current > total; }
    };

    /// These panels show no errors of their lists.
    static void traceErrors(const AMFLoaderEvent& reply);

    /// Clears the panel and the loading overlay away, and goes back to the top.
    void startList();
    /// Puts a row that has been filled below the others.
    void addRow(const Ref<Sprite>& row);
    /// The same for a row whose portrait opens that player's profile.
    void addRowOf(int playerId, const Ref<Sprite>& row);
    /// Also the index of the next row.
    int rowCount() const { return static_cast<int>(_rows.size()); }
    void endList(const Paging& paging);

private:
    void removeRows();

    std::vector<Ref<Sprite>> _rows;
};

} // namespace corvane
