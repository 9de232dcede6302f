#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ElementLayerCollection;

/// The avatar as the editor shows it: the pictures of all layers, one over another.
class AvatarPreview : public Sprite {
public:
    static constexpr double SIZE = 300;

    void show(const ElementLayerCollection& layers);

protected:
    void construct() override;

private:
    Ref<Sprite> _pictures;
};

} // namespace corvane
