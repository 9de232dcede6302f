#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class RemoteImage;
class TextField;

/// The story of one scavenge, in a box whose colour tells how it went, with what was gained or lost.
class ExploreResultDisplayObject : public Sprite {
public:
    static constexpr int SCAVENGE_RESULT_TERRIBLE = 1;
    static constexpr int SCAVENGE_RESULT_GOOD = 2;
    static constexpr int SCAVENGE_RESULT_BAD = 3;
    static constexpr int SCAVENGE_RESULT_BORING = 4;

    void init(const Ref<ImageLoader>& imageLoader, const Value& result, double appWidth);

    /// The result, with the item that is shown as its "item".
    const Value& data() const { return _data; }
    void setData(const Value& result);

protected:
    void construct() override;

private:
    Rect iconBounds() const;
    void drawBox(double contentHeight);
    void showItem(const Value& item);

    Weak<ImageLoader> _imageLoader;
    Value _data;
    double _boxWidth = 0;
    Ref<TextField> _txtResults;
    Ref<TextField> _txtQuantity;
    Ref<RemoteImage> _icon;
};

} // namespace corvane
