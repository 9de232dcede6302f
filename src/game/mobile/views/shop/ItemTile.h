#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class RemoteImage;
class TextField;

/// What the tiles of the stores and of the inventory share: a record, and its picture, name and description.
/// No text may leave the tile, because the grid is laid out by the tiles' sizes.
class ItemTile : public Sprite {
public:
    Value data;
    int itemID = 0;
    std::string itemName;
    std::string itemType;
    double quantity = 0;

protected:
    /// A subclass puts on its art before it calls this.
    void construct() override;

    /// Keeps the record, shows its name and asks for its picture.
    void setRecord(const Value& record, const Ref<ImageLoader>& loader);
    virtual void showName();
    /// Wraps the text within the art's box for it, in smaller type if need be.
    void setDescription(std::string_view text);
    /// For a button that only tells the tile's owner.
    Callback raiser(EventType<> type);

    Ref<TextField> txtName;
    Ref<TextField> txtDescription;

private:
    Ref<RemoteImage> _image;
    Rect _descriptionBox;
};

} // namespace corvane
