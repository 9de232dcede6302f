#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class BuildingDisplay;
class ImageLoader;
class RemoteImage;
class TextField;

/// Shows what waits in a building. A tap raises BuildingEvent::EVENT_COLLECT_CLICKED and makes it inactive.
/// The origin is the tip at its foot, so that it points at its building at every zoom.
class BlockCollectToolTip : public Sprite {
public:
    explicit BlockCollectToolTip(Ref<ImageLoader> imageLoader) : _imageLoader(std::move(imageLoader)) {}

    /// Shows what the building's record holds now.
    void setTargetBuilding(const Ref<BuildingDisplay>& building);

    bool active() const { return mouseEnabled(); }
    void setActive(bool active);

protected:
    void construct() override;

private:
    void onClick();

    const Ref<ImageLoader> _imageLoader;
    Weak<BuildingDisplay> _targetBuilding;
    Ref<RemoteImage> _image;
    Ref<TextField> _txtQuantity;
};

} // namespace corvane
