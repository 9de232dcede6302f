#pragma once

#include "platform/display/Bitmap.h"

namespace corvane {

/// Turns display objects into bitmaps.
class MobileUtils {
public:
    using Objects = std::vector<Ref<DisplayObject>>;

    /// Draws the object unscaled from its origin, and puts the bitmap in its place among its parent's children.
    /// An object less than a unit wide or high stays, and gives none.
    static Ref<Bitmap> replaceWithBitmap(Ref<DisplayObject> object);
    static void replaceManyWithBitmap(const Objects& objects);

    /// A picture of the object, which stays where it is. `toExclude` are not in the picture; `toRemove` are, and leave
    /// their parents afterwards.
    static Ref<Bitmap> convertToBitmap(const Ref<DisplayObject>& object, const Objects& toRemove = {},
                                       const Objects& toExclude = {});
};

} // namespace corvane
