/*
 * Draws display objects into bitmaps, either to take an object's place or as a picture beside it.
 * Both ways end in capture(), which draws an area and positions the result.
 */
#include "framework/mobile/utils/MobileUtils.h"

#include "platform/data/Number.h"
#include "platform/display/Sprite.h"

namespace corvane {
namespace {

Ref<Bitmap> capture(const DisplayObject& object, const Rect& area, Point position) {
    // Only the size is cut by wholePart(); the origin stays as it is.
    const Rect wholeArea{area.x, area.y, wholePart(area.width), wholePart(area.height)};
    auto bitmap = create<Bitmap>(BitmapData::capture(object, wholeArea));
    bitmap->setPosition(position);
    return bitmap;
}

Rect unscaledArea(const DisplayObject& object) {
    const Rect source = object.parent() ? object.localBounds() : Rect{0, 0, object.width(), object.height()};
    // Divides the scale out: 200 wide at a scale of 2 gives 100.
    return {source.x, source.y, source.width / object.scaleX(), source.height / object.scaleY()};
}

} // namespace

// The object is held by value, so it outlives its removal from the parent.
Ref<Bitmap> MobileUtils::replaceWithBitmap(Ref<DisplayObject> object) {
    if (object->width() < 1 || object->height() < 1)
        return nullptr;
    auto bitmap = capture(*object, {0, 0, object->width(), object->height()}, object->position());
    if (Sprite* parent = object->parent()) {
        // The object must still be a child when its index is asked for, so the bitmap goes in
        // first and the object leaves after.
        parent->addChildAt(bitmap, parent->childIndex(object));
        parent->removeChild(object);
    }
    return bitmap;
}

void MobileUtils::replaceManyWithBitmap(const Objects& objects) {
    for (const auto& object : objects)
        replaceWithBitmap(object);
}

Ref<Bitmap> MobileUtils::convertToBitmap(const Ref<DisplayObject>& object, const Objects& toRemove,
                                         const Objects& toExclude) {
    // Hidden before the drawing and shown again once it is done.
    for (const auto& element : toExclude)
        element->setVisible(false);
    const Rect area = unscaledArea(*object);
    auto bitmap = capture(*object, area, area.topLeft());
    // Only now that the picture is drawn may these leave.
    for (const auto& element : toRemove)
        element->removeFromParent();
    for (const auto& element : toExclude)
        element->setVisible(true);
    return bitmap;
}

} // namespace corvane
