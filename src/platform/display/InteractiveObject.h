#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/InputEvents.h"

namespace corvane {

/// Something that can be the target of a touch: a sprite or a text field.
///
/// Bitmaps, shapes and art are no targets. They give a hit to their container, and only where none of that
/// container's interactive children is hit.
class InteractiveObject : public DisplayObject {
public:
    /// Off: the object is not a target itself. A sprite's children still can be, and their events pass through it.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    InteractiveObject* asInteractive() override { return this; }

private:
    bool _mouseEnabled = true;
};

} // namespace corvane
