#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Object.h"

#include <functional>
#include <vector>

namespace corvane {

class DisplayObject;
class Stage;

/// Collects the areas of the window that must be painted again, in device pixels.
class DamageTracker {
public:
    explicit DamageTracker(Stage& stage) : _stage(stage) {}

    /// The object is about to change. Where it is now counts at once, and where it ends up counts at take().
    void note(DisplayObject& object);
    void add(const Rect& area);

    bool isClean() const { return _areas.empty() && _changed.empty(); }
    /// A few rectangles that do not overlap. Leaves the tracker clean.
    std::vector<Rect> take();

    /// Called when a clean tracker stops being so.
    std::function<void()> onFirstChange;

private:
    Rect areaOf(const DisplayObject& object) const;
    void merge(Rect area);
    void announce() const;

    Stage& _stage;
    std::vector<Rect> _areas;
    std::vector<Weak<DisplayObject>> _changed;
};

} // namespace corvane
