#include "game/mobile/views/PanelFrame.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "game/mobile/CVHeader.h"
#include "game/mobile/views/HeaderRows.h"

namespace corvane {

namespace {
/// Above and below the pane's content when it is at either end.
constexpr double PANE_MARGIN = 10;
/// The pane's window starts under the bars above it, so that no gap can show between them.
constexpr double WINDOW_OVERLAP = 5;
constexpr double TITLE_BAR_OVERLAP = 1;
constexpr Color SCROLLBAR_COLOR = 0xAAAAAA;
} // namespace

void PanelFrame::construct() {
    Sprite::construct();
    _rows = addChild(create<HeaderRows>(_area.width, _appScale), "headerRows");
    _rows->setY(_area.y);
    replacePane(nullptr);
}

void PanelFrame::replacePane(const Ref<DisplayObject>& panel) {
    _panel = panel;
    removeChild(_pane);
    _pane = create<SwipePaneScroll>(_area.width, _area.height / _appScale, 0, 0, 0, SwipePane::Direction::Vertical);
    _pane->setName("pane");
    _pane->setPosition(_area.topLeft());
    addChildAt(_pane, 0);
}

void PanelFrame::seatPanel(double contentHeight, bool resetPosition) {
    if (resetPosition)
        _pane->removeAllClips();
    else
        _pane->removeAllClipsAndRetainPosition();
    if (const auto panel = _panel.lock())
        _pane->addClip(panel);
    _pane->setDraggable(panelOverflows() && contentHeight > _pane->maskHeight());
    if (!_pane->draggable())
        _pane->resetPosition();
}

void PanelFrame::resizePane(double height, double y) {
    _pane->setPaneSize(_area.width, height);
    _pane->setY(y);
    _pane->setHasScrollbar(true);
    _pane->setScrollBarColor(SCROLLBAR_COLOR);
    // A bar takes its colour at a change of layout, and the panel may have made its last one.
    _pane->updateDimensions();
}

void PanelFrame::setHeaderButtons(const std::vector<Ref<TabButton>>& buttons, int depth) {
    _rows->setRow(buttons, depth);
    updateHeaderElementPositions();
}

void PanelFrame::setTitleBar(Ref<CVHeader> titleBar) {
    removeChild(std::exchange(_titleBar, std::move(titleBar)));
    if (_titleBar)
        addChild(_titleBar, "header")->setScale(_appScale);
    updateHeaderElementPositions();
}

void PanelFrame::updateHeaderElementPositions() {
    double bottom = _area.y + _rows->bottom();
    if (_titleBar) {
        _titleBar->setY(bottom);
        bottom = _titleBar->bounds().bottom() - TITLE_BAR_OVERLAP;
    }
    const double room = _area.bottom() - bottom;
    resizePane(room - 2 * PANE_MARGIN, bottom + PANE_MARGIN);
    _pane->overrideMaskDimensions(_area.x, bottom - WINDOW_OVERLAP, _area.width, room + WINDOW_OVERLAP);
    _pane->setDraggable(panelOverflows());
}

bool PanelFrame::panelOverflows() const {
    const auto panel = _panel.lock();
    return panel && panel->height() > _pane->maskHeight();
}

} // namespace corvane
