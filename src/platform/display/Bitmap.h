#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace corvane {

/// Shows pixels, always smoothed. It is no target, and is hit by its rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapData data = {}) : _data(std::move(data)) {}

    const BitmapData& bitmapData() const { return _data; }
    /// The scale stays as it is, so the size follows the new pixels.
    void setBitmapData(BitmapData data);

    bool contentContains(Point point) const override { return contentBounds().contains(point); }

protected:
    Rect contentBounds() const override { return {0, 0, _data.width(), _data.height()}; }
    void paintContent(Canvas& canvas, const PaintState& state) const override;

private:
    BitmapData _data;
};

} // namespace corvane
