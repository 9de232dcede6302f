#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace corvane {

/// A vector drawing that has no children and is no target.
class Shape : public WithGraphics<DisplayObject> {
public:
    static Ref<Shape> rectangle(const Rect& box, const Fill& fill) {
        auto shape = create<Shape>();
        shape->graphics().drawRect(box, fill);
        return shape;
    }
};

} // namespace corvane
