#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class TabButtonManager;

/// The rows of tabs below the console, one for each depth of the panel tree. The buttons are the panels' own: this only
/// sizes, places and groups them.
class HeaderRows : public Sprite {
public:
    HeaderRows(double appWidth, double appScale) : _appWidth(appWidth), _appScale(appScale) {}

    /// Replaces the rows at that depth and deeper by these buttons, or by nothing.
    void setRow(const std::vector<Ref<TabButton>>& buttons, int depth);
    /// Where the deepest row ends; 0 without rows.
    double bottom() const { return numChildren() > 0 ? localBounds().bottom() : 0; }

private:
    struct Row {
        int depth;
        Ref<Sprite> strip;
        Ref<TabButtonManager> group;
    };

    double buttonWidth(std::size_t count, int depth) const;
    void removeRows(int fromDepth);

    const double _appWidth;
    const double _appScale;
    std::vector<Row> _rows;
};

} // namespace corvane
