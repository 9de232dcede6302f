// How a SwipePane lays out its clips.

#include "framework/components/swipepane/SwipePane.h"
#include "platform/data/Number.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double MAX_CELLS_IN_LINE = 10'000;

} // namespace

Point SwipePane::Grid::slot(int column, int row) const {
    return start + Point{(column - 1) * (clipW + spacing), (row - 1) * (clipH + spacing)};
}

Point SwipePane::Grid::size() const {
    return {maxCols * (clipW + spacing) - spacing, maxRows * (clipH + spacing) - spacing};
}

int SwipePane::cellsFitting(double room, double cell) {
    return toInt32(std::clamp(wholePart(room / cell), 1.0, MAX_CELLS_IN_LINE));
}

void SwipePane::forceClipDimensions(double width, double height) {
    _grid.clipW = width;
    _grid.clipH = height;
    _grid.forced = true;
}

bool SwipePane::needsMeasuring(const DisplayObject& clip) const {
    return !_grid.measured || clip.width() != _grid.clipW || clip.height() != _grid.clipH;
}

void SwipePane::setDimensions(const DisplayObject& clip) {
    _grid.clipW = clip.width();
    _grid.clipH = clip.height();
    _grid.spacing = _gutter;
    _grid.maxCols = cellsFitting(pageWidthPadded(), _grid.clipW + _gutter);
    _grid.maxRows = cellsFitting(pageHeightPadded(), _grid.clipH + _gutter);
    _grid.start = _minPadding;
    // A line of cells is centred across the scroll axis, unless the clip has no size yet.
    if (isVertical() && _grid.clipW > 0)
        _grid.start.x = std::max(_minPadding.x, (_paneWidth - _grid.size().x) / 2);
    if (!isVertical() && _grid.clipH > 0)
        _grid.start.y = std::max(_minPadding.y, (_paneHeight - _grid.size().y) / 2);
    if (_clips.empty())
        _cursor = {1, 1, _grid.start};
}

void SwipePane::addClip(const Ref<DisplayObject>& clip) {
    if (clip->parent() == _container.get())
        removeClip(clip);
    if (needsMeasuring(*clip)) {
        setDimensions(*clip);
        _grid.measured = true;
    }
    clip->setPosition(_cursor.position);
    _clips.push_back(_container->addChild(clip));
    incrementPosition();
    onClipsChanged();
    updateContainerDimensions();
}

void SwipePane::removeClip(Ref<DisplayObject> clip) {
    if (const auto found = std::find(_clips.rbegin(), _clips.rend(), clip); found != _clips.rend()) {
        for (auto later = _clips.rbegin(); later != found; ++later)
            (*later)->setPosition((*std::next(later))->position());
        _clips.erase(std::next(found).base());
        _container->removeChild(clip);
        decrementPosition();
        onClipsChanged();
    }
    updateContainerDimensions();
}

// From the last one back, so that no clip has to close up.
void SwipePane::removeAllClips() {
    while (!_clips.empty())
        removeClip(_clips.back());
}

void SwipePane::setCurrentColumn(int column) {
    if (isVertical() && (column < 1 || column > _grid.maxCols)) {
        setCurrentRow(_cursor.row + (column < 1 ? -1 : 1));
        column = column < 1 ? _grid.maxCols : 1;
    }
    _cursor.column = column;
    _cursor.position.x = _grid.slot(column, 1).x;
}

void SwipePane::setCurrentRow(int row) {
    if (!isVertical() && (row < 1 || row > _grid.maxRows)) {
        setCurrentColumn(_cursor.column + (row < 1 ? -1 : 1));
        row = row < 1 ? _grid.maxRows : 1;
    }
    _cursor.row = row;
    _cursor.position.y = _grid.slot(1, row).y;
}

void SwipePane::incrementPosition() {
    if (isVertical())
        setCurrentColumn(_cursor.column + 1);
    else
        setCurrentRow(_cursor.row + 1);
}

void SwipePane::decrementPosition() {
    if (isVertical())
        setCurrentColumn(_cursor.column - 1);
    else
        setCurrentRow(_cursor.row - 1);
}

Rect SwipePane::calculateDragBounds() const {
    // The cursor's line counts once it holds a clip.
    const int unused = (isVertical() ? _cursor.column : _cursor.row) > 1 ? 0 : 1;
    const double width = (_grid.clipW + _grid.spacing) * (_cursor.column - unused) + 2 * _minPadding.x;
    const double height = (_grid.clipH + _grid.spacing) * (_cursor.row - unused) + 2 * _minPadding.y;
    return {0, 0, std::max(_paneWidth, width), std::max(_paneHeight, height)};
}

} // namespace corvane
