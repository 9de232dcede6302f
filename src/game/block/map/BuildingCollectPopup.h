#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class ImageLoader;

/// What was collected: it flashes, pops, rises and fades over the building, and then removes itself.
/// It stays invisible until its picture has arrived.
class BuildingCollectPopup : public Sprite {
public:
    /// `item` has "quantity" and "image_full".
    BuildingCollectPopup(Value item, Ref<ImageLoader> imageLoader, Point start)
        : _data(std::move(item)), _imageLoader(std::move(imageLoader)), _start(start) {}

    void kill();

protected:
    void construct() override;

private:
    void play();
    void onFrame();
    void pose(double seconds);

    const Value _data;
    const Ref<ImageLoader> _imageLoader;
    const Point _start;
    /// What pops. The popup's own scale belongs to the map, which keeps it the same size at every zoom.
    Ref<Sprite> _content;
    Timer _timeline = Timer::everyFrame();
    double _startTime = 0;
};

} // namespace corvane
