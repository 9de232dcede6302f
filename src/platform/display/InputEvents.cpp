/*
 * Gathers strong references from the target to the root first, so listeners that reparent or
 * release objects cannot cut the event's way short.
 */
#include "platform/display/InputEvents.h"

#include "platform/display/Sprite.h"

namespace corvane {

void dispatchUpward(DisplayObject& target, Event& event) {
    std::vector<Ref<DisplayObject>> path;
    for (DisplayObject* object = &target; object; object = object->parent())
        path.push_back(refTo(object));
    for (const auto& object : path)
        if (!event.isStopped())
            object->dispatchEvent(event);
}

} // namespace corvane
