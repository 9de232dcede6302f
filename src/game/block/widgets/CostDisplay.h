#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
struct Cost;

/// One cost of a plan or an upgrade: the resource's icon on a small tile, and the amount.
class CostDisplay : public Sprite {
public:
    explicit CostDisplay(Ref<ImageLoader> imageLoader) : _imageLoader(std::move(imageLoader)) {}

    void setData(const Cost& cost);
    /// Drops the icon, and waits for none.
    void kill();

protected:
    void construct() override;

private:
    const Ref<ImageLoader> _imageLoader;
};

} // namespace corvane
