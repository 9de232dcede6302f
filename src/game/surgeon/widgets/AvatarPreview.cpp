#include "game/surgeon/widgets/AvatarPreview.h"

#include "game/surgeon/model/ElementLayer.h"
#include "game/surgeon/model/ElementLayerCollection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace corvane {

void AvatarPreview::construct() {
    _pictures = addChild(create<Sprite>(), "pictures");
    // A tall hat that is moved up is cut at the frame, as it will be in the portrait.
    _pictures->setMask(addChild(Shape::rectangle({0, 0, SIZE, SIZE}, {})));
    setTouchable(false);
}

void AvatarPreview::show(const ElementLayerCollection& layers) {
    _pictures->removeAllChildren();
    for (const auto& layer : layers.getLayersByPosition()) {
        for (const auto& pixels : layer->current_bitmaps) {
            const auto picture = _pictures->addChild(create<Bitmap>(pixels), "layer" + layer->id);
            picture->setSize(SIZE, SIZE);
            picture->setY(layer->display_offset);
        }
    }
}

} // namespace corvane
