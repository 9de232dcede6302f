/*
 * Takes stock of what the stage shows and answers where a text or named object is and whether a
 * touch gets there. The constructor walks the display tree once and lists what is visible, parents
 * before children and later siblings after earlier ones, which is the order of painting. The
 * queries go through that list, and canBeTouched() compares it with the target the pointer finds.
 * A Screen is therefore meant for a stage that has not changed since it was built.
 */
#include "drive/engine/Screen.h"

#include "platform/data/Number.h"
#include "platform/data/Text.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerInput.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {
namespace {

/// Things whose centres are no further apart than this, from top to bottom, stand in one row.
constexpr double ROW_TOLERANCE = 8;

template <class Thing, class CentreOf>
void sortForReading(std::vector<Thing>& things, CentreOf centreOf) {
    std::stable_sort(things.begin(), things.end(), [&](auto& a, auto& b) { return centreOf(a).y < centreOf(b).y; });
    for (auto row = things.begin(); row != things.end();) {
        // The row is measured from its topmost member, not from neighbour to neighbour: centres at
        // 100, 106 and 110 make a row of the first two, as the limit is 108. Stable sorting keeps
        // things at the same place in painting order.
        const double limit = centreOf(*row).y + ROW_TOLERANCE;
        const auto next = std::find_if(row, things.end(), [&](auto& thing) { return centreOf(thing).y > limit; });
        std::stable_sort(row, next, [&](auto& a, auto& b) { return centreOf(a).x < centreOf(b).x; });
        row = next;
    }
}

Rect boundsOnStage(const DisplayObject& object) {
    return object.globalMatrix().map(object.localBounds());
}

std::string textOf(const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    const std::string shown = field ? field->displayedText() : std::string();
    if (text::trim(shown).empty())
        return {};
    // The pair is replaced first, or a Windows line end would count as two breaks.
    return text::replaceAll(text::replaceAll(text::replaceAll(shown, "\r\n", "\n"), "\r", "\n"), "\n", "\\n");
}

Color tinted(Color color, const Tint& tint) {
    Color result = 0;
    for (const int shift : {16, 8, 0}) {
        const double from = color >> shift & 0xFF;
        const double to = tint.color >> shift & 0xFF;
        // The channel moves towards the tint by its amount: from 200 to 100 at 0.25 gives 175. At
        // 0 the colour stays, at 1 it is the tint.
        result |= toUint32(roundHalfUp(from + (to - from) * tint.amount)) << shift;
    }
    return result;
}

Color colorOf(const TextField& field) {
    Color color = field.displayedColor();
    // Goes from the field outwards, so the outermost tint is laid on last and, at full strength,
    // hides the others.
    for (const DisplayObject* object = &field; object; object = object->parent())
        if (object->tint())
            color = tinted(color, *object->tint());
    return color;
}

bool isTarget(DisplayObject& object) {
    // One sprite above that shuts out its children is enough, however far up it is.
    for (const DisplayObject* above = object.parent(); above; above = above->parent())
        if (const auto* sprite = dynamic_cast<const Sprite*>(above); sprite && !sprite->mouseChildren())
            return false;
    return object.asInteractive() && object.asInteractive()->mouseEnabled();
}

bool paintsAt(const DisplayObject& object, Point point) {
    const Point local = object.globalToLocal(point);
    // Tries a single unit square at the point, so a hit on a transparent part of the object does
    // not count as painted.
    return !BitmapData::capture(object, {local.x, local.y, 1, 1}).visibleBounds().isEmpty();
}

/// Lets touches pass through an object for as long as it lives.
class TouchesPass {
public:
    explicit TouchesPass(InteractiveObject& object) : _object(object), _sprite(dynamic_cast<Sprite*>(&object)) {
        _object.setMouseEnabled(false);
        if (_sprite)
            _sprite->setMouseChildren(false);
    }

    // A copy would let touches back in when it is destroyed, while the first object still lives.
    TouchesPass(const TouchesPass&) = delete;

    ~TouchesPass() {
        // Switches touches on without having looked at the earlier state, so this class is for
        // objects that do take touches, such as the pointer's target.
        _object.setMouseEnabled(true);
        if (_sprite)
            _sprite->setMouseChildren(_hadTargets);
    }

private:
    InteractiveObject& _object;
    Sprite* const _sprite;
    // Read before the constructor's body turns the flag off, and dependent on `_sprite` being
    // declared above it.
    const bool _hadTargets = _sprite && _sprite->mouseChildren();
};

} // namespace

Screen::Screen(Stage& stage) : _stage(stage) {
    for (const auto& child : stage.children())
        collect(child, stage.stageRect(), 1);
}

void Screen::collect(const Ref<DisplayObject>& object, Rect window, double opacity) {
    if (!object->visible() || object->isMask())
        return;
    // The mask narrows the window for the object and all below it. `window` and `opacity` are
    // passed by value, so siblings are not affected.
    if (const auto mask = object->mask())
        window = window.intersected(boundsOnStage(*mask));
    const Rect shown = boundsOnStage(*object).intersected(window);
    if (shown.isEmpty())
        return;

    // Opacity multiplies down the tree: 0.5 inside 0.5 is 0.25. What is fully transparent stays in
    // the list, since it can still take touches, but its text is left out.
    opacity *= object->alpha();
    _items.push_back({object, shown, opacity, opacity > 0 ? textOf(*object) : std::string()});
    for (const auto& child : object->children())
        collect(child, window, opacity);
}

std::vector<ScreenText> Screen::texts() const {
    std::vector<ScreenText> texts;
    for (const Item& item : _items)
        if (!item.text.empty())
            texts.push_back({boundsOnStage(*item.object), colorOf(static_cast<TextField&>(*item.object)), item.text});
    sortForReading(texts, [](const ScreenText& text) { return text.box.center(); });
    return texts;
}

Screen::Matches Screen::find(const std::string& target) const {
    Matches matches;
    for (const Item& item : _items) {
        // The whole text must match, apart from blanks around it, whereas the expect command is
        // content with a part.
        if (item.object->name() != target && text::trim(item.text) != target)
            continue;
        if (canBeTouched(item))
            matches.reachable.push_back(item.shown.center());
        else
            ++matches.covered;
    }
    sortForReading(matches.reachable, [](Point point) { return point; });
    return matches;
}

std::vector<Screen::Target> Screen::targets() const {
    std::vector<Target> targets;
    for (const Item& item : _items)
        if (isTarget(*item.object))
            targets.push_back({item.object, item.shown});
    return targets;
}

std::vector<Screen::Item>::const_iterator Screen::itemOf(const DisplayObject& object) const {
    return std::find_if(_items.begin(), _items.end(), [&](const Item& item) { return item.object.get() == &object; });
}

// A label is mostly not a target itself: the touch goes to its button, to the art behind it, or to an unseen tap area
// over it. So it counts as reached unless something that can be seen, and is no part of it, takes the touch above it.
bool Screen::canBeTouched(const Item& item) const {
    const Point point = item.shown.center();
    const auto target = _stage.pointer().targetAt(point);
    const auto above = itemOf(*target);
    const auto* container = dynamic_cast<const Sprite*>(item.object.get());
    // Reached if the target is not listed, as the stage itself is not, was painted no later than
    // the item, or lies inside it. Comparing addresses compares painting order, so `item` has to
    // be an element of `_items` and not a copy.
    if (above == _items.end() || &*above <= &item || (container && container->contains(target.get())))
        return true;
    if (above->opacity > 0 && paintsAt(*target, point))
        return false;
    // What lies on top cannot be seen here, so it is made to let touches through and the question
    // is asked again. If the pointer still finds the same target, the search ends instead of
    // recursing for ever. Touches are restored as each call returns, the innermost first.
    const TouchesPass lookBehind(*target);
    return _stage.pointer().targetAt(point) == target || canBeTouched(item);
}

} // namespace corvane
