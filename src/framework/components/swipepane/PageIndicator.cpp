#include "framework/components/swipepane/PageIndicator.h"

#include "framework/mobile/ui/TapSprite.h"
#include "platform/display/Shape.h"

namespace corvane {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr Fill DOT_FILL{0x282828, 0.5};
constexpr Stroke DOT_OUTLINE{2, 0x282828, 0.8};
constexpr Fill SELECTOR_FILL{0xADADAD, 1, 0xF0F0F0};

Ref<Shape> circle(double diameter, const Fill& fill, const Stroke& outline = {}) {
    auto shape = create<Shape>();
    shape->graphics().drawEllipse({0, 0, diameter, diameter}, fill, outline);
    shape->setCacheAsBitmap(true);
    return shape;
}

/// The point of the dots that stands at the indicator's position, as shares of their width and height.
Point anchorOf(PageIndicator::Orientation orientation) {
    switch (orientation) {
    case PageIndicator::Orientation::Left: return {1, 0.5};
    case PageIndicator::Orientation::Right: return {0, 0.5};
    case PageIndicator::Orientation::Up: return {0.5, 1};
    case PageIndicator::Orientation::Down: return {0.5, 0};
    default: return {0.5, 0.5};
    }
}

} // namespace

void PageIndicator::construct() {
    Sprite::construct();
    setPosition(_firstPosition);
    addChild(_dotContainer);
    addSelector();
    rebuild();
}

void PageIndicator::addSelector() {
    _selector = _dotContainer->addChild(circle(_dotSize, SELECTOR_FILL), "selector");
    _selector->setPosition(dotPosition(0));
}

Ref<DisplayObject> PageIndicator::createIndicatorPage() const {
    return circle(_dotSize, DOT_FILL, DOT_OUTLINE);
}

bool PageIndicator::isHorizontal() const {
    return _orientation == Orientation::Horizontal || _orientation == Orientation::Left ||
           _orientation == Orientation::Right;
}

Point PageIndicator::cellPosition(int page) const {
    return isHorizontal() ? Point{page * _cellSize, 0} : Point{0, page * _cellSize};
}

Point PageIndicator::dotPosition(int page) const {
    const double inset = (_cellSize - _dotSize) / 2;
    return cellPosition(page) + Point{inset, inset};
}

void PageIndicator::setOrientation(Orientation orientation) {
    _orientation = orientation;
    centerDotContainer();
}

void PageIndicator::setPage(int page) {
    _page = page;
    const Point dot = dotPosition(page);
    _pageTween.stop();
    _pageTween = Tween(_selector).to({.x = dot.x, .y = dot.y}, SLIDE_SECONDS, ease::strongOut);
}

void PageIndicator::setMaxpage(int count) {
    _maxpage = count;
    rebuild();
}

// The selector shows only through copies of the dots, so it seems to flow from one into the next.
void PageIndicator::rebuild() {
    _dotContainer->removeAllChildren();
    const auto selectorMask = create<Sprite>();
    for (int page = 0; page < _maxpage; ++page)
        addPage(page, *selectorMask);
    _selector->setMask(_dotContainer->addChild(selectorMask, "selectorClipMask"));
    setVisible(_maxpage > 1);
    centerDotContainer();
}

void PageIndicator::addPage(int page, Sprite& selectorMask) {
    const std::string number = std::to_string(page);
    const Point cell = cellPosition(page);
    _dotContainer->addChild(createIndicatorPage(), "pageInd" + number)->setPosition(dotPosition(page));
    selectorMask.addChild(createIndicatorPage())->setPosition(dotPosition(page));
    _dotContainer->addChild(
        create<TapSprite>(_cellSize, _cellSize, cell.x, cell.y, callback(this, &PageIndicator::pageClick, page)),
        "tapSprite" + number);
}

void PageIndicator::centerDotContainer() {
    _dotContainer->removeChild(_selector);
    const Point anchor = anchorOf(_orientation);
    _dotContainer->setPosition(-anchor.x * _dotContainer->width(), -anchor.y * _dotContainer->height());
    _dotContainer->addChild(_selector);
}

void PageIndicator::pageClick(int page) {
    if (!_clickable)
        return;
    setPage(page);
    _onPageClick(page);
}

} // namespace corvane
