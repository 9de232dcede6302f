#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace corvane {

class DisplayObject;
class Image;

/// A handle on pixels that never change. Copies share them.
class BitmapData {
public:
    BitmapData() = default;
    /// One pixel to the unit.
    explicit BitmapData(std::shared_ptr<const Image> image);

    /// A fully transparent area, cut to whole units. It costs no memory.
    static BitmapData transparent(double width, double height);
    /// Draws `area` of the object, in the object's own coordinates and at the window's pixel density. The object's own
    /// position, scale, opacity and visibility are not applied.
    static BitmapData capture(const DisplayObject& object, const Rect& area);

    /// False for the default, which has no size.
    explicit operator bool() const { return _width > 0 && _height > 0; }
    bool operator==(const BitmapData&) const = default;

    double width() const { return _width; }
    double height() const { return _height; }
    /// The smallest rectangle of whole units that holds every pixel that is not fully transparent.
    Rect visibleBounds() const;

    /// None for a transparent area.
    const Image* image() const { return _image.get(); }

private:
    std::shared_ptr<const Image> _image;
    double _width = 0;
    double _height = 0;
};

} // namespace corvane
