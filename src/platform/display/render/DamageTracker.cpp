/*
 * Gathers the window areas to repaint as a short list of rectangles that do not overlap. note()
 * records where an object is before it changes, and take() adds where it has ended up. A pending
 * flag on the object keeps it listed once in between; places it only passed through were never
 * painted and need no repair.
 */
#include "platform/display/render/DamageTracker.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

/// Each area costs a walk over the display list, so beyond this many, neighbours are joined.
constexpr std::size_t MAX_AREAS = 12;
/// Where nobody paints, as in a test, the list of changed objects is settled at this length.
constexpr std::size_t MAX_CHANGED = 4096;

} // namespace

void DamageTracker::note(DisplayObject& object) {
    if (object._damagePending)
        return;
    // Has to precede the recording, because announce() calls the handler only while the tracker is
    // still clean.
    announce();
    // take() clears the pending flags, so settled objects can be noted afresh; their areas are
    // kept.
    if (_changed.size() >= MAX_CHANGED)
        _areas = take();
    merge(areaOf(object));
    object._damagePending = true;
    _changed.push_back(refTo(&object));
}

void DamageTracker::add(const Rect& area) {
    announce();
    merge(area);
}

void DamageTracker::announce() const {
    if (isClean() && onFirstChange)
        onFirstChange();
}

std::vector<Rect> DamageTracker::take() {
    for (const auto& entry : std::exchange(_changed, {})) {
        // An object that is gone needs nothing more, as its old place was merged by note().
        if (const auto object = entry.lock()) {
            object->_damagePending = false;
            merge(areaOf(*object));
        }
    }
    return std::exchange(_areas, {});
}

// Empty for an object that is transparent, hidden or not on the stage. Masks are exempt from the
// first two tests, since moving one changes what it reveals.
Rect DamageTracker::areaOf(const DisplayObject& object) const {
    if (object.alpha() == 0 && !object.isMask())
        return {};
    Rect area = object.globalMatrix().map(object.localBounds());
    const DisplayObject* root = &object;
    for (const DisplayObject* level = &object; level; level = level->parent()) {
        if (!level->visible() && !level->isMask())
            return {};
        if (const auto mask = level->mask())
            area = area.intersected(mask->globalMatrix().map(mask->localBounds()));
        root = level;
    }
    return root != &_stage || area.isEmpty() ? Rect{} : Renderer::reach(_stage.viewMatrix().map(area));
}

void DamageTracker::merge(Rect area) {
    area = area.intersected(_stage.windowRect());
    // A union may touch further areas, so it is tested again: 0 to 10 and 20 to 30, joined by 5 to
    // 25, end as one area from 0 to 30. Each round removes an entry, so the loop ends.
    while (!area.isEmpty()) {
        auto other = std::find_if(_areas.begin(), _areas.end(),
                                  [&](const Rect& known) { return !known.intersected(area).isEmpty(); });
        if (other == _areas.end() && _areas.size() < MAX_AREAS)
            return _areas.push_back(area);
        if (other == _areas.end()) {
            // With the list full, the area joins the entry that grows least by it.
            const auto waste = [&](const Rect& known) { return known.united(area).area() - known.area(); };
            other = std::min_element(_areas.begin(), _areas.end(),
                                     [&](const Rect& a, const Rect& b) { return waste(a) < waste(b); });
        }
        area = area.united(*other);
        _areas.erase(other);
    }
}

} // namespace corvane
