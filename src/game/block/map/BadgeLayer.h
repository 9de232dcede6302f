#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// What floats over the buildings. Each child follows its building and keeps its size on the screen.
class BadgeLayer : public Sprite {
public:
    /// The scale that makes up for the map's.
    double badgeScale() const { return 1 / _zoomScale; }

    void setZoomScale(double scale) {
        _zoomScale = scale;
        for (const auto& badge : children())
            badge->setScale(badgeScale());
    }

    void add(const Ref<DisplayObject>& badge) { addChild(badge)->setScale(badgeScale()); }

private:
    double _zoomScale = 1;
};

} // namespace corvane
