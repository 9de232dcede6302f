/*
 * Runs the avatar editor: the server's layers become category buttons, the open category fills the
 * element pane with its tiles, and the chosen tile fills the colour pane with its files. The data
 * is loaded on the first showing and kept until the player changes. Edits live in the layers, and
 * the preview is drawn from them. They reach the active preset only on saving, so until then the
 * preset can bring the earlier look back. Changes to many layers at once pause the drawing and end
 * in resumeRendering, which draws once.
 */
#include "game/mobile/views/places/surgeon/ViewSurgeonCorvane.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/CVPanelPlaces.h"
#include "game/mobile/panels/CVSubPanelSurgeon.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/shared/Replies.h"
#include "game/surgeon/model/ElementLayer.h"
#include "game/surgeon/model/UserPreset.h"
#include "game/surgeon/widgets/AvatarPreview.h"
#include "game/surgeon/widgets/ElementLayerButtonCVMobile.h"
#include "game/surgeon/widgets/ElementObjectFileButtonCVMobile.h"
#include "game/surgeon/widgets/ElementSlider.h"
#include "game/surgeon/widgets/ElementTile.h"
#include "platform/data/Credential.h"
#include "platform/events/Clock.h"
#include "platform/services/Platform.h"

#include <algorithm>

namespace corvane {
namespace {

// The centre of the button, not its corner: at a size of 60 it spans 418 to 478 across and -3 to
// 57 down.
constexpr Point CLOSE_CENTER{448, 27};
constexpr double CLOSE_SIZE = 60;
// The three boxes share one row with gaps of 8: 8 + 149 = 157, and the next begins at 165.
constexpr Rect RESET_BOX{8, 65, 149, 60};
constexpr Rect RANDOM_BOX{165, 65, 149, 60};
constexpr Rect SAVE_BOX{322, 65, 149, 60};
constexpr double BUTTON_TEXT_SIZE = 28;

constexpr Point PREVIEW_POSITION{90, 135};
constexpr Point SLIDER_POSITION{45, 252};
constexpr double SLIDER_SCALE = 1.1;

// Each pane begins a little above the end of the one before: the categories end at 505 and the
// elements begin at 497, which end at 715 with the colours from 705.
constexpr Rect CATEGORY_PANE{15, 435, 450, 70};
constexpr Rect ELEMENT_PANE{15, 497, 450, 218};
constexpr Rect COLOR_PANE{15, 705, 450, 100};
constexpr double CATEGORY_WIDTH = 180;
constexpr double TILE_SIZE = 100;
constexpr double SWATCH_SIZE = 70;

} // namespace

void ViewSurgeonCorvane::construct() {
    loadSymbol("ViewSurgeonCorvane");
    MobileViewCorvane::construct();
    hideOverlay = true;
    _preview = addChild(create<AvatarPreview>(), "preview");
    _preview->setPosition(PREVIEW_POSITION);
    createButtons();
    createSlider();
    // The panes must be there before any data is shown, as setActiveLayer and setActiveTile use
    // them without a check.
    _categoryPane = addPane(CATEGORY_PANE, "categoryPane");
    _elementPane = addPane(ELEMENT_PANE, "elementPane");
    _colorPane = addPane(COLOR_PANE, "colorPane");
}

void ViewSurgeonCorvane::createButtons() {
    const auto make = [this](const Rect& box, std::string_view label, void (ViewSurgeonCorvane::*action)()) {
        return TabButton::make("TabButtonTop", box, label, callback(this, action), BUTTON_TEXT_SIZE);
    };
    btnReset = addChild(make(RESET_BOX, "RESET", &ViewSurgeonCorvane::resetAvatar), "btnReset");
    btnRandom = addChild(make(RANDOM_BOX, "RANDOM", &ViewSurgeonCorvane::randomizeAvatar), "btnRandom");
    btnSave = addChild(make(SAVE_BOX, "SAVE", &ViewSurgeonCorvane::saveAvatar), "btnSave");

    btnClose = addChild(createWithSymbol<TapButton>("CloseButton"), "btnClose");
    btnClose->init(callback(this, &ViewSurgeonCorvane::close));
    btnClose->setSize(CLOSE_SIZE, CLOSE_SIZE);
    // Comes after the sizing, because the centre of the bounds depends on the size. Bounds of 0 to
    // 60 both ways have their centre at 30, 30, which puts the button at 418, -3.
    btnClose->setPosition(CLOSE_CENTER - btnClose->bounds().center());
}

void ViewSurgeonCorvane::createSlider() {
    elementSlider = addChild(create<ElementSlider>(), "elementSlider");
    elementSlider->setPosition(SLIDER_POSITION);
    elementSlider->setScale(SLIDER_SCALE);
    elementSlider->btnDefault->txtButton()->setVisible(false);
    elementSlider->addEventListener(ElementSlider::POSITION_CHANGED, this, &ViewSurgeonCorvane::onSliderMoved);
    placeSlider();
}

Ref<SwipePaneScroll> ViewSurgeonCorvane::addPane(const Rect& box, std::string_view name) {
    auto pane = addChild(create<SwipePaneScroll>(box.width, box.height, 0, 0, 0), name);
    pane->setPosition(box.topLeft());
    // What is scrolled away leaves by the edge of the screen, instead of being cut short of it.
    pane->overrideMaskDimensions(0, box.y, VIEW_WIDTH, box.height);
    return pane;
}

void ViewSurgeonCorvane::onShow() {
    MobileViewCorvane::onShow();
    // A load that failed leaves the data empty, so the next showing asks again. Otherwise the
    // layers and their edits are still there, and only the swatches are built anew.
    if (!_data.truthy()) {
        showLoading();
        corvaneApp->amfLoader->callMethod("Surgeon.loadSurgeon", user->userID());
    } else if (_activeTile) {
        setActiveTile(_activeTile);
    }
}

// Drops all that came with the former player's data, and the empty data makes the next onShow load
// again. The drawing comes last, so that it shows the emptied collection and hides the slider.
void ViewSurgeonCorvane::onPlayerChanged() {
    _data = {};
    layerCollection = {};
    elementTiles.clear();
    _activePreset = nullptr;
    _activeLayer = nullptr;
    _categoryPane->removeAllClips();
    _elementPane->removeAllClips();
    setActiveTile(nullptr);
    resumeRendering();
}

void ViewSurgeonCorvane::backTapped() {
    corvaneApp->showConfirmation("Are you sure you want to exit the Surgeon? Your looks will not be saved.",
                                 CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE, callback(this, &ViewSurgeonCorvane::close));
}

void ViewSurgeonCorvane::close() {
    corvaneApp->view<ViewCorvaneApp>()->returnTo(CVPanelPlaces::PANEL_NAME, CVSubPanelSurgeon::TAB_NAME);
}

// Filling.

void ViewSurgeonCorvane::setSurgeonData(const Value& data) {
    if (!data.isRecord())
        return;
    _data = data;
    // Layers that are already there keep their state and their category, so a second load adds no
    // duplicates.
    const auto added = addNewLayers();
    // Goes through the visible layers for their order, and takes only the new ones from them.
    for (const auto& layer : layerCollection.visibleLayers())
        if (std::ranges::find(added, layer) != added.end())
            addCategory(layer);
    // Waits until all layers are in the collection, since a layer may come before the master that
    // it depends on.
    for (const auto& layer : added)
        if (layer->depends_on != 0)
            linkToMaster(layer);
    // Should several presets be marked as selected, the last one wins: each call deselects the one
    // before.
    for (const auto& record : data["presets"].items())
        if (auto preset = create<UserPreset>(record); preset->selected())
            setActivePreset(std::move(preset));
    setActiveTile(_activeTile);
}

ElementLayerCollection::Layers ViewSurgeonCorvane::addNewLayers() {
    ElementLayerCollection::Layers added;
    for (const auto& record : _data["layers"].items()) {
        const auto id = record["id"].toText();
        if (id.empty() || layerCollection.getLayerByID(id))
            continue;
        layerCollection.addLayer(added.emplace_back(create<ElementLayer>(record, _data["elements"][id])));
    }
    return added;
}

void ViewSurgeonCorvane::addCategory(const Ref<ElementLayer>& layer) {
    layer->addEventListener(ElementLayer::BITMAPS_UPDATED, this, &ViewSurgeonCorvane::renderAvatar);
    // The button has to be in this list before setActiveLayer runs, which marks the active
    // category by going through it.
    const auto& button = elementTiles.emplace_back(create<ElementLayerButtonCVMobile>(layer));
    button->setName("category" + layer->id);
    button->setScale(CATEGORY_WIDTH / button->width());
    button->addEventListener(ElementLayerButton::LAYER_CLICKED, this, &ViewSurgeonCorvane::onLayerClicked);
    button->addEventListener(ElementLayerButton::SELECTED_TILE_CHANGED, this,
                             &ViewSurgeonCorvane::onSelectedTileChanged);
    _categoryPane->addClip(button);
    // The first category opens by itself. One that is added later does not take the player away
    // from the open one.
    if (_activeLayer)
        button->setActiveLayer(false);
    else
        setActiveLayer(button);
}

void ViewSurgeonCorvane::linkToMaster(const Ref<ElementLayer>& layer) {
    // The collection is searched by text, so a depends_on of 12 looks for "12".
    if (const auto master = layerCollection.getLayerByID(numberToText(layer->depends_on)))
        layer->follow(master);
    layer->addEventListener(ElementLayer::DEPENDENT_UPDATED, this, &ViewSurgeonCorvane::renderAvatar);
}

// Choosing.

void ViewSurgeonCorvane::setActivePreset(Ref<UserPreset> preset) {
    if (_activePreset)
        _activePreset->setSelected(false);
    _activePreset = std::move(preset);
    if (!_activePreset)
        return;
    _activePreset->setSelected(true);
    // Layers report their changes to renderAvatar, which would otherwise draw half-applied looks
    // in between.
    _renderingPaused = true;
    for (const auto& layer : layerCollection.layers())
        layer->setPreset(_activePreset->getLayer(layer->id));
    resumeRendering();
}

void ViewSurgeonCorvane::setActiveLayer(const Ref<ElementLayerButton>& button) {
    if (!button || button == _activeLayer)
        return;
    // Set before placeSlider, which reads it.
    _activeLayer = button;
    placeSlider();
    for (const auto& category : elementTiles)
        category->setActiveLayer(category == button);
    _elementPane->removeAllClips();
    for (const auto& tile : button->elementTiles) {
        tile->setSize(TILE_SIZE, TILE_SIZE);
        _elementPane->addClip(tile);
    }
    setActiveTile(button->activeTile);
}

// Takes its own reference, so callers may pass _activeTile itself to have the swatches rebuilt.
void ViewSurgeonCorvane::setActiveTile(Ref<ElementTile> tile) {
    _activeTile = std::move(tile);
    _colorPane->removeAllClips();
    // A single file leaves nothing to choose: one file gives an empty pane, three give three
    // swatches.
    if (!_activeTile || _activeTile->files().size() < 2)
        return;
    for (const auto& file : _activeTile->files()) {
        const auto swatch = create<ElementObjectFileButtonCVMobile>(file);
        swatch->setName("swatch" + numberToText(file->id));
        swatch->setSize(SWATCH_SIZE, SWATCH_SIZE);
        // The file is bound into the callback, so the handler need not find out which swatch was
        // tapped.
        swatch->addEventListener(ElementObjectFileButton::FILE_BUTTON_CLICKED,
                                 callback(this, &ViewSurgeonCorvane::onFileClicked, file));
        _colorPane->addClip(swatch);
    }
}

void ViewSurgeonCorvane::onLayerClicked(const Event& event) {
    // The cast relies on this handler being added to category buttons alone.
    setActiveLayer(refTo(static_cast<ElementLayerButton*>(event.target())));
}

void ViewSurgeonCorvane::onSelectedTileChanged(const Event& event) {
    // The swatches belong to the open category. A change in another one is picked up when
    // setActiveLayer opens it and reads its activeTile.
    if (event.target() == _activeLayer.get())
        setActiveTile(_activeLayer->activeTile);
}

// Leaves just the chosen file selected: a tap on the second of three sets false, true, false.
void ViewSurgeonCorvane::onFileClicked(const Ref<ElementObjectFile>& chosen) {
    if (_activeTile)
        for (const auto& file : _activeTile->files())
            file->setSelected(file == chosen);
}

void ViewSurgeonCorvane::onSliderMoved() {
    if (!_activeLayer || !_activeLayer->moveable())
        return;
    _activeLayer->setDisplayOffset(elementSlider->positionToOffset());
    renderAvatar();
}

void ViewSurgeonCorvane::resetAvatar() {
    // Applies the preset over the layers again, which discards whatever was changed since it was
    // last written to.
    setActivePreset(_activePreset);
}

void ViewSurgeonCorvane::randomizeAvatar() {
    _renderingPaused = true;
    for (const auto& layer : layerCollection.layers())
        if (layer->depends_on == 0)
            layer->randomize();
    resumeRendering();
}

// Drawing.

void ViewSurgeonCorvane::renderAvatar() {
    if (!_renderingPaused)
        _preview->show(layerCollection);
}

void ViewSurgeonCorvane::resumeRendering() {
    // Must come before renderAvatar, which does nothing while the pause lasts.
    _renderingPaused = false;
    renderAvatar();
    placeSlider();
}

// Without an open category, as during construction, the slider is hidden and keeps its position.
void ViewSurgeonCorvane::placeSlider() {
    elementSlider->setVisible(_activeLayer && _activeLayer->moveable());
    if (_activeLayer)
        elementSlider->setPosition(_activeLayer->display_offset());
}

// The server.

void ViewSurgeonCorvane::saveAvatar() {
    if (!_activePreset)
        return;
    // The preset still holds the look from before the edits, so each layer's present state is
    // copied in before its data is sent.
    for (const auto& layer : layerCollection.layers())
        _activePreset->setLayer(layer->id, layer->getData());
    showLoading("Saving Avatar...");
    // The load call sends the id as it is; this one sends it encrypted, using the pass phrase from
    // the settings and the clock's date at the time of the call.
    const auto playerID = credential::encrypt(numberToText(user->userID()),
                                              Platform::current().settings.avatarPassPhrase, Clock::current().date());
    corvaneApp->amfLoader->callMethod("Surgeon.saveAvatar", playerID, _activePreset->id, _activePreset->data());
}

void ViewSurgeonCorvane::amfUpdate(const AMFLoaderEvent& reply) {
    // These replies bear the method's name without the "Surgeon." that the call was made with.
    // Others are ignored.
    if (reply.methodCalled == "loadSurgeon")
        onSurgeonLoaded(reply);
    else if (reply.methodCalled == "saveAvatar")
        onAvatarSaved(reply);
}

void ViewSurgeonCorvane::onSurgeonLoaded(const AMFLoaderEvent& reply) {
    // Taken down before the outcome is looked at, so that a failure does not leave the overlay up.
    hideLoading();
    if (const auto error = firstErrorOf(reply))
        corvaneApp->showError(*error);
    else
        setSurgeonData(reply.params);
}

void ViewSurgeonCorvane::onAvatarSaved(const AMFLoaderEvent& reply) {
    hideLoading();
    // An error takes precedence over the server's message, and with neither the save ends without
    // a word.
    if (const auto error = errorsByOutcomeOf(reply))
        corvaneApp->showError(*error);
    else if (reply.params["msg"].truthy())
        corvaneApp->showMessageWithCloseFunction(reply.params["msg"].toText());
}

} // namespace corvane
