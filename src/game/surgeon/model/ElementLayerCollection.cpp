/*
 * Holds layers in two lists: `_layers` in order of arrival, and `_visibleLayers` kept sorted for
 * listing. addLayer() looks at a layer's id, visibility and elements only at that moment, so the
 * layer needs its data beforehand. The order by depth is worked out anew at each request.
 */
#include "game/surgeon/model/ElementLayerCollection.h"

#include "game/surgeon/model/ElementLayer.h"

#include <algorithm>

namespace corvane {
namespace {

bool liesBehind(const Ref<ElementLayer>& a, const Ref<ElementLayer>& b) {
    // A higher position lies further back, so 8 sorts before 3.
    return numberBefore(-a->position, -b->position);
}

bool isListedBefore(const Ref<ElementLayer>& a, const Ref<ElementLayer>& b) {
    if (numberBefore(a->display_order, b->display_order))
        return true;
    // At equal display orders the position decides, with the layer further back listed first.
    return !numberBefore(b->display_order, a->display_order) && liesBehind(a, b);
}

Ref<ElementLayer> find(const ElementLayerCollection::Layers& layers, std::string ElementLayer::*key,
                       std::string_view value) {
    const auto found = std::ranges::find(layers, value, key);
    return found == layers.end() ? nullptr : *found;
}

} // namespace

bool ElementLayerCollection::addLayer(const Ref<ElementLayer>& layer) {
    // A second layer with the same id is refused, and the first one stays.
    if (getLayerByID(layer->id))
        return false;
    _layers.push_back(layer);
    // upper_bound() puts a layer after its equals, so ties stay in order of arrival.
    if (layer->visible && !layer->elements().empty())
        _visibleLayers.insert(std::ranges::upper_bound(_visibleLayers, layer, isListedBefore), layer);
    return true;
}

ElementLayerCollection::Layers ElementLayerCollection::getLayersByPosition() const {
    auto sorted = _layers;
    std::ranges::stable_sort(sorted, liesBehind);
    return sorted;
}

Ref<ElementLayer> ElementLayerCollection::getLayerByID(std::string_view id) const {
    return find(_layers, &ElementLayer::id, id);
}

Ref<ElementLayer> ElementLayerCollection::getLayerByName(std::string_view name) const {
    // Names, unlike ids, may repeat, and then the layer added first is found.
    return find(_layers, &ElementLayer::name, name);
}

} // namespace corvane
