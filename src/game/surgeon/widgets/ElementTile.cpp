/*
 * Shows an element's thumbnail and keeps a marker in step with the element's selected flag. A
 * change of that flag arrives through onSelectedChanged and setActive, while setActive(true) also
 * writes it. The thumbnail is requested when the tile first reaches the stage and is placed when
 * THUMB_LOADED arrives.
 */
#include "game/surgeon/widgets/ElementTile.h"

#include "game/surgeon/model/ElementObject.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr Rect THUMBNAIL_BOX{12.5, 12.5, ElementObject::THUMBNAIL_SIZE, ElementObject::THUMBNAIL_SIZE};

void shrinkIntoBox(Bitmap& picture) {
    const double width = picture.width();
    const double height = picture.height();
    const double longerSide = std::max(width, height);
    // Only larger pictures are scaled, which also keeps a zero size out of the division: 134 by
    // 100 becomes 67 by 50.
    if (longerSide > THUMBNAIL_BOX.width)
        picture.setSize(std::floor(width * THUMBNAIL_BOX.width / longerSide),
                        std::floor(height * THUMBNAIL_BOX.height / longerSide));
    picture.setPosition(THUMBNAIL_BOX.topLeft());
}

} // namespace

void ElementTile::construct() {
    loadSymbol("ElementTile");
    mcElementSelected = child("mcElementSelected");
    mcElementSelected->setVisible(false);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(PointerEvent::CLICK, this, &ElementTile::onClicked);
    if (_element)
        setElement(_element);
}

void ElementTile::setElement(Ref<ElementObject> element) {
    _element = std::move(element);
    _element->addEventListener(ElementObject::SELECTED_CHANGED, this, &ElementTile::onSelectedChanged);
    addEventListener(ADDED_TO_STAGE, this, &ElementTile::onAddedToStage);
}

std::span<const Ref<ElementObjectFile>> ElementTile::files() const {
    if (!_element)
        return {};
    return _element->files();
}

void ElementTile::setActive(bool active) {
    // The flag is written before the element is selected, so the call that comes back through the
    // element's event returns at once.
    if (std::exchange(_active, active) == active)
        return;
    if (active)
        setSelected(true);
    mcElementSelected->setVisible(selected());
}

bool ElementTile::selected() const {
    return _element && _element->selected();
}

void ElementTile::setSelected(bool selected) {
    if (_element)
        _element->setSelected(selected);
}

// Only setElement registers this handler, so an element is present. The listener goes on before
// the load, or a picture delivered at once would be missed.
void ElementTile::onAddedToStage() {
    removeEventListener(ADDED_TO_STAGE, this, &ElementTile::onAddedToStage);
    _element->addEventListener(ElementObject::THUMB_LOADED, this, &ElementTile::onThumbLoaded);
    _element->loadThumbnail();
}

void ElementTile::onThumbLoaded() {
    _element->removeEventListener(ElementObject::THUMB_LOADED, this, &ElementTile::onThumbLoaded);
    const auto thumbnail = create<Bitmap>(_element->thumbnail());
    thumbnail->setName("thumbnail");
    shrinkIntoBox(*thumbnail);
    // Taking the marker's index puts the picture just below it, so the marker stays on top.
    addChildAt(thumbnail, childIndex(mcElementSelected));
}

} // namespace corvane
