#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class CVHeader;
class HeaderRows;
class SwipePaneScroll;
class TabButton;

/// The main view between the console and the bottom navigation: the rows of tabs, the title bar, and in what room they
/// leave the scroll pane with the panel. It shares the main view's coordinates.
class PanelFrame : public Sprite {
public:
    PanelFrame(const Rect& area, double appScale) : _area(area), _appScale(appScale) {}

    const Ref<SwipePaneScroll>& pane() const { return _pane; }
    /// Gives `panel` a new, still empty pane, so that nothing of the last one's motion is left.
    void replacePane(const Ref<DisplayObject>& panel);
    /// Puts the panel into the pane, which can be dragged when `contentHeight` does not fit.
    void seatPanel(double contentHeight, bool resetPosition);
    void resizePane(double height, double y);

    void setHeaderButtons(const std::vector<Ref<TabButton>>& buttons, int depth);
    /// None for no title bar.
    void setTitleBar(Ref<CVHeader> titleBar);

protected:
    void construct() override;

private:
    void updateHeaderElementPositions();
    bool panelOverflows() const;

    const Rect _area;
    const double _appScale;
    Ref<SwipePaneScroll> _pane;
    Weak<DisplayObject> _panel;
    Ref<HeaderRows> _rows;
    Ref<CVHeader> _titleBar;
};

} // namespace corvane
