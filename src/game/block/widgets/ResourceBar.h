#pragma once

#include "framework/components/swipepane/SwipePanePaginated.h"

#include <map>

namespace corvane {

class ImageLoader;
class TileResource;
class Value;

/// The row of resource tiles. It shows as many as fit.
class ResourceBar : public SwipePanePaginated {
public:
    ResourceBar(const Rect& box, Ref<ImageLoader> imageLoader)
        : SwipePanePaginated(box.width, box.height, 0, 0, 0), _imageLoader(std::move(imageLoader)) {
        setPosition(box.topLeft());
    }

    /// Makes the tiles anew, and files the records in BlockData.
    void setResources(const Value& records);
    /// Only the amounts.
    void updateResources(const Value& records);

protected:
    void construct() override;

private:
    const Ref<ImageLoader> _imageLoader;
    std::map<std::string, Ref<TileResource>> _resourcesByName;
};

} // namespace corvane
