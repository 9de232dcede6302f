#pragma once

#include "framework/utils/GenericButton.h"

namespace corvane {

class ElementLayer;
class ElementTile;
class TextField;

/// A category's button. It owns the layer's tiles, and keeps the rules of what a tap on one selects.
/// A skin brings the art.
class ElementLayerButton : public GenericButton {
public:
    static constexpr EventType<> LAYER_CLICKED{"active_tile_changed"};
    static constexpr EventType<> SELECTED_TILE_CHANGED{"selected_tile_changed"};
    static constexpr EventType<> MAX_ITEMS_SELECTED{"max_items_selected"};

    static constexpr Color ACTIVE_TEXT_COLOR = 0xFFFFFF;
    static constexpr Color INACTIVE_TEXT_COLOR = 0xCCCCCC;

    explicit ElementLayerButton(Ref<ElementLayer> layer = {}) : _layer(std::move(layer)) {}

    virtual void setLayer(Ref<ElementLayer> layer);

    /// Whether this is the category shown.
    bool activeLayer() const { return _activeLayer; }
    void setActiveLayer(bool active);

    bool moveable() const;
    // NOLINTBEGIN(readability-identifier-naming): named after the fields of the layer.
    double max_items() const;
    double display_offset() const;
    // NOLINTEND(readability-identifier-naming)
    void setDisplayOffset(double offset);

    Ref<TextField> txtLabel;
    Ref<Sprite> mcButtonActive;
    /// The none tile comes first, where the layer may be empty.
    std::vector<Ref<ElementTile>> elementTiles;
    std::vector<Ref<ElementTile>> selectedTiles;
    /// The tile whose colours are offered, or none.
    Ref<ElementTile> activeTile;

protected:
    /// A skin loads its art before it calls this.
    void construct() override;
    void onMouseOver() override;
    void onMouseOut() override;
    void onMouseClick() override;

private:
    void addTile(const Ref<ElementTile>& tile, std::string name);
    void onTileClicked(const Event& event);
    void selectOnly(const Ref<ElementTile>& tile);
    void toggle(const Ref<ElementTile>& tile);
    void onPresetChanged();
    void reportSelection(Ref<ElementTile> tile);

    Ref<ElementLayer> _layer;
    bool _activeLayer = false;
};

} // namespace corvane
