#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class Value;

/// One resource that the player holds: its picture, name and amount.
class TileResource : public Sprite {
public:
    void setData(const Ref<ImageLoader>& imageLoader, const Value& record);

    double quantity() const { return _quantity; }
    void setQuantity(double quantity);

protected:
    void construct() override;

private:
    double _quantity = 0;
};

} // namespace corvane
