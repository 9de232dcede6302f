#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ElementObject;
class ElementObjectFile;

/// An element's thumbnail, with a marker while the element is selected.
class ElementTile : public Sprite {
public:
    static constexpr EventType<> ELEMENT_TILE_CLICKED{"element_tile_clicked"};

    explicit ElementTile(Ref<ElementObject> element = {}) : _element(std::move(element)) {}

    const Ref<ElementObject>& elementObject() const { return _element; }
    void setElement(Ref<ElementObject> element);
    std::span<const Ref<ElementObjectFile>> files() const;

    /// Follows the element's selected flag. Making the tile active selects the element.
    bool active() const { return _active; }
    void setActive(bool active);

    /// The element's flag; always false without an element.
    bool selected() const;
    void setSelected(bool selected);

    Ref<Sprite> mcElementSelected;

protected:
    void construct() override;

private:
    void onClicked() { dispatchEvent(ELEMENT_TILE_CLICKED); }
    void onAddedToStage();
    void onThumbLoaded();
    void onSelectedChanged() { setActive(selected()); }

    Ref<ElementObject> _element;
    bool _active = false;
};

} // namespace corvane
