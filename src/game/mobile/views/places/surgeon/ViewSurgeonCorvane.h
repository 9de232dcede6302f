#pragma once

#include "game/mobile/views/MobileViewCorvane.h"
#include "game/surgeon/model/ElementLayerCollection.h"

namespace corvane {

class AvatarPreview;
class ElementLayerButton;
class ElementObjectFile;
class ElementSlider;
class ElementTile;
class SwipePaneScroll;
class TapButton;
class UserPreset;

/// The avatar editor. It keeps its layers, their pictures and the unsaved look until another player signs in.
class ViewSurgeonCorvane : public MobileViewCorvane {
public:
    static constexpr ViewName<ViewSurgeonCorvane> VIEW_NAME{"view_surgeon"};
    static constexpr double VIEW_WIDTH = 480;
    static constexpr double VIEW_HEIGHT = 800;

    /// Takes the params of a "loadSurgeon" reply: adds the layers that are new, and applies the active preset.
    /// Without data it changes nothing.
    void setSurgeonData(const Value& data);

    void resetAvatar();
    void randomizeAvatar();
    void saveAvatar();
    /// Back to the SURGEON tab of the Places panel.
    void close();

    /// The button of the category shown.
    const Ref<ElementLayerButton>& activeLayer() const { return _activeLayer; }
    void setActiveLayer(const Ref<ElementLayerButton>& button);
    /// The tile whose colours are offered. Writing it builds the swatches anew, also for the same tile.
    const Ref<ElementTile>& activeTile() const { return _activeTile; }
    void setActiveTile(Ref<ElementTile> tile);
    const Ref<UserPreset>& activePreset() const { return _activePreset; }
    void setActivePreset(Ref<UserPreset> preset);

    void onShow() override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void backTapped() override;

    ElementLayerCollection layerCollection;
    /// The category buttons, in the order they were built.
    std::vector<Ref<ElementLayerButton>> elementTiles;

    Ref<TapButton> btnClose;
    Ref<TabButton> btnReset;
    Ref<TabButton> btnRandom;
    Ref<TabButton> btnSave;
    Ref<ElementSlider> elementSlider;

protected:
    void construct() override;
    void onPlayerChanged() override;

private:
    void createButtons();
    void createSlider();
    Ref<SwipePaneScroll> addPane(const Rect& box, std::string_view name);

    ElementLayerCollection::Layers addNewLayers();
    void addCategory(const Ref<ElementLayer>& layer);
    void linkToMaster(const Ref<ElementLayer>& layer);

    void onLayerClicked(const Event& event);
    void onSelectedTileChanged(const Event& event);
    void onFileClicked(const Ref<ElementObjectFile>& chosen);
    void onSliderMoved();

    void renderAvatar();
    void resumeRendering();
    void placeSlider();

    void onSurgeonLoaded(const AMFLoaderEvent& reply);
    void onAvatarSaved(const AMFLoaderEvent& reply);

    Value _data;
    Ref<UserPreset> _activePreset;
    Ref<ElementLayerButton> _activeLayer;
    Ref<ElementTile> _activeTile;
    bool _renderingPaused = false;

    Ref<AvatarPreview> _preview;
    Ref<SwipePaneScroll> _categoryPane;
    Ref<SwipePaneScroll> _elementPane;
    Ref<SwipePaneScroll> _colorPane;
};

} // namespace corvane
