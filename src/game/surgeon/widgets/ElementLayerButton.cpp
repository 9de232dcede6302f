/*
 * Shows a layer as a button, builds tiles for its elements and turns taps on them into a
 * selection. A tap goes through onTileClicked to selectOnly or toggle, a new preset through
 * onPresetChanged; these update selectedTiles and end in reportSelection, which sets activeTile
 * and raises SELECTED_TILE_CHANGED. The selected flags themselves live in the elements.
 */
#include "game/surgeon/widgets/ElementLayerButton.h"

#include "framework/utils/Utils.h"
#include "game/surgeon/model/ElementLayer.h"
#include "game/surgeon/widgets/ElementTileNone.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double MAX_LABEL_WIDTH = 84;

} // namespace

void ElementLayerButton::construct() {
    GenericButton::construct();
    txtLabel = child<TextField>("txtLabel");
    mcButtonActive = child("mcButtonActive");
    mcButtonActive->setVisible(false);
    // A layer given to the constructor waits until here, because setLayer writes to the children
    // found above. The call is virtual, so an override in a skin runs too.
    if (_layer)
        setLayer(_layer);
}

void ElementLayerButton::setLayer(Ref<ElementLayer> layer) {
    _layer = std::move(layer);
    _layer->addEventListener(ElementLayer::PRESET_CHANGED, this, &ElementLayerButton::onPresetChanged);
    txtLabel->setText(_layer->name);
    Utils::shrinkToMaxTextsize(*txtLabel, MAX_LABEL_WIDTH);
    if (_layer->mayBeEmpty())
        addTile(create<ElementTileNone>(), "tileNone");
    for (const auto& element : _layer->elements())
        addTile(create<ElementTile>(element), "tile" + numberToText(element->id));
}

void ElementLayerButton::addTile(const Ref<ElementTile>& tile, std::string name) {
    tile->setName(std::move(name));
    tile->addEventListener(ElementTile::ELEMENT_TILE_CLICKED, this, &ElementLayerButton::onTileClicked);
    elementTiles.push_back(tile);
}

void ElementLayerButton::setActiveLayer(bool active) {
    _activeLayer = active;
    mcButtonActive->setVisible(active);
    txtLabel->setTextColor(active ? ACTIVE_TEXT_COLOR : INACTIVE_TEXT_COLOR);
}

bool ElementLayerButton::moveable() const {
    return _layer->moveable;
}

double ElementLayerButton::max_items() const {
    return _layer->max_items;
}

double ElementLayerButton::display_offset() const {
    return _layer->display_offset;
}

void ElementLayerButton::setDisplayOffset(double offset) {
    _layer->display_offset = offset;
}

void ElementLayerButton::onMouseOver() {
    GenericButton::onMouseOver();
    txtLabel->setTextColor(ACTIVE_TEXT_COLOR);
}

void ElementLayerButton::onMouseOut() {
    GenericButton::onMouseOut();
    if (!_activeLayer)
        txtLabel->setTextColor(INACTIVE_TEXT_COLOR);
}

void ElementLayerButton::onMouseClick() {
    GenericButton::onMouseClick();
    dispatchEvent(LAYER_CLICKED);
}

void ElementLayerButton::onTileClicked(const Event& event) {
    const auto tile = refTo(static_cast<ElementTile*>(event.target()));
    if (!tile->elementObject())
        selectOnly(nullptr);
    else if (_layer->isMultiItem())
        toggle(tile);
    else
        selectOnly(tile);
}

void ElementLayerButton::selectOnly(const Ref<ElementTile>& tile) {
    // Clearing comes first, as the tapped tile may be the selected one; done later it would clear
    // the new choice as well.
    _layer->deselectAll();
    selectedTiles.clear();
    if (tile) {
        tile->setActive(true);
        selectedTiles.push_back(tile);
    }
    reportSelection(tile);
}

void ElementLayerButton::toggle(const Ref<ElementTile>& tile) {
    if (tile->active()) {
        // Only the element's flag is cleared here; its event reaches the tile, which then turns
        // inactive and hides its marker. No tile is reported, even when others stay selected.
        tile->setSelected(false);
        std::erase(selectedTiles, tile);
        reportSelection(nullptr);
    } else if (static_cast<double>(selectedTiles.size()) >= max_items()) {
        // With max_items 2 and two tiles selected, a tap on a third ends here and leaves the
        // selection alone.
        dispatchEvent(MAX_ITEMS_SELECTED);
    } else {
        tile->setActive(true);
        selectedTiles.push_back(tile);
        reportSelection(tile);
    }
}

void ElementLayerButton::onPresetChanged() {
    selectedTiles.clear();
    for (const auto& tile : elementTiles) {
        if (tile->selected()) {
            tile->setActive(true);
            selectedTiles.push_back(tile);
        }
    }
    // The loop follows the order of the tiles, so the last selected one in that order is reported,
    // not the last one tapped.
    reportSelection(selectedTiles.empty() ? nullptr : selectedTiles.back());
}

void ElementLayerButton::reportSelection(Ref<ElementTile> tile) {
    activeTile = std::move(tile);
    dispatchEvent(SELECTED_TILE_CHANGED);
}

} // namespace corvane
