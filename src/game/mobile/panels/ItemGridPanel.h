#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class ItemTile;

/// A sub-panel that fills rows with tiles from the left, under section titles where it has any.
class ItemGridPanel : public CVPanel {
public:
    void onHide() override;

protected:
    static constexpr double LEFT_MARGIN = 5;
    static constexpr double BOTTOM_MARGIN = 20;

    ItemGridPanel(const AppInfo& appInfo, int depth, double topMargin)
        : CVPanel(appInfo, depth), _topMargin(topMargin) {}

    void construct() override;

    /// Removes the loading overlay, the empty-list notice and all that was laid out.
    void beginLayout();
    /// Puts the tile at the cursor. When the row is full, the next one starts at `nextRowX`.
    void placeTile(const Ref<ItemTile>& tile, double nextRowX = LEFT_MARGIN);
    void addHeader(std::string_view title);
    /// Reports the height of what was laid out.
    void endLayout(double bottomMargin, bool resetPosition);
    /// Shows the notice in place of a list.
    void showEmptyList(std::string_view text);
    /// The other tiles stay where they are.
    void removeItem(ItemTile& tile);
    void removeItems();

    /// The tile that raised the event.
    template <class Tile>
    static Tile& tileOf(const Event& event) {
        return dynamic_cast<Tile&>(*event.target());
    }

    std::vector<Ref<ItemTile>> items;
    Ref<Sprite> itemHolder;

private:
    /// Moves the cursor `gap` below the last tile, unless a title has been put there since.
    void closeSection(double gap);

    const double _topMargin;
};

} // namespace corvane
