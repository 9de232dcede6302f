/*
 * Reorders a container's children by position, moving only those that are out of place.
 */
#include "framework/utils/DisplayObjectUtils.h"

#include "platform/display/Sprite.h"

#include <algorithm>

namespace corvane {

void DisplayObjectUtils::sortDepthsByXY(Sprite& container) {
    // A copy, because addChildAt() changes the child list during the loop.
    std::vector<Ref<DisplayObject>> sorted(container.children().begin(), container.children().end());
    // Children at (5, 10), (9, 10) and (0, 3) end up as (0, 3), (9, 10), (5, 10). Those at the
    // same point keep their order.
    std::ranges::stable_sort(sorted, {}, [](const auto& child) { return std::pair(child->y(), -child->x()); });
    for (int index = 0; index < container.numChildren(); ++index)
        if (container.children()[index] != sorted[index])
            container.addChildAt(sorted[index], index);
}

} // namespace corvane
