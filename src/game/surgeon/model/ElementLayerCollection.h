#pragma once

#include "platform/events/Object.h"

#include <string_view>
#include <vector>

namespace corvane {

class ElementLayer;

/// The layers of the avatar. Wherever they are sorted, equal keys keep the order in which they were added.
class ElementLayerCollection {
public:
    using Layers = std::vector<Ref<ElementLayer>>;

    /// False, and nothing changes, when a layer with that id is held already.
    bool addLayer(const Ref<ElementLayer>& layer);

    const Layers& layers() const { return _layers; }
    /// The layers that get a category button, in the order of the buttons.
    const Layers& visibleLayers() const { return _visibleLayers; }
    /// The drawing order, back to front.
    Layers getLayersByPosition() const;

    Ref<ElementLayer> getLayerByID(std::string_view id) const;
    Ref<ElementLayer> getLayerByName(std::string_view name) const;

private:
    Layers _layers;
    Layers _visibleLayers;
};

} // namespace corvane
