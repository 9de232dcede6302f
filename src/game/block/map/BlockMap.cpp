/*
 * Puts the layers of the block's map together and turns taps on them into events for its owner.
 * Two modes decide what a tap does and which layers show: placing a plan, and visiting. While
 * placing, a tap moves the footprint of the hover indicator; otherwise it asks to open or close
 * the detail of the building under it, unless visiting. The detail window feeds back the flip and
 * the order to build, and the map itself only raises requests and changes no building records for
 * them.
 */
#include "game/block/map/BlockMap.h"

#include "game/block/events/BuildingEvent.h"
#include "game/block/events/PlanEvent.h"
#include "game/block/events/Relay.h"
#include "game/block/map/BadgeLayer.h"
#include "game/block/map/BlockCollectToolTip.h"
#include "game/block/map/BuildingDisplay.h"
#include "game/block/map/BuildingLayer.h"
#include "game/block/map/ExpandLayer.h"
#include "game/block/map/HoverIndicator.h"
#include "game/block/map/TileLayer.h"
#include "game/block/windows/BlockDetailWindow.h"
#include "game/block/windows/DetailBuilding.h"
#include "game/block/windows/DetailPlan.h"

namespace corvane {

void BlockMap::construct() {
    MapViewport::construct();
    // Made first because the building layer takes it, but added after the town so that the badges
    // lie above the buildings.
    _tooltipsClip = create<BadgeLayer>();
    _expandTilesClip = addChild(create<ExpandLayer>(), "expandTilesClip");
    _town = addChild(create<Sprite>(), "town");
    _tilesClip = _town->addChild(create<TileLayer>(), "tilesClip");
    _buildingsClip = _town->addChild(create<BuildingLayer>(_imageLoader, _tilesClip, _tooltipsClip), "buildingsClip");
    addChild(_tooltipsClip, "tooltipsClip");
    _hoverIndicator = addChild(create<HoverIndicator>(), "hoverIndicator");
    _hoverIndicator->setMap(_tilesClip);
    // Comes last, since it needs the layers made above.
    listen();
}

void BlockMap::listen() {
    // These pass straight on to the map's own listeners. Collecting and expanding get handlers
    // instead, because a drag must not count as a tap.
    relay(*_buildingsClip, this, BuildingLayer::EVENT_BUILDING_LOADED, BuildingLayer::EVENT_ALL_BUILDINGS_LOADED,
          BuildingEvent::EVENT_HURRY_CLICKED, BuildingEvent::EVENT_BUILDING_COMPLETE);
    _buildingsClip->addEventListener(BuildingEvent::EVENT_COLLECT_CLICKED, this, &BlockMap::onCollectClicked);
    _buildingsClip->addEventListener(BuildingLayer::EVENT_LOADING_CHANGED, this, &BlockMap::updateCaching);
    _expandTilesClip->addEventListener(BuildingEvent::EVENT_EXPAND_CLICKED, this, &BlockMap::onExpandClicked);
    // Used without a check, so the detail window must exist before the map is constructed.
    const auto window = _detailWindow.lock();
    window->addEventListener(DetailPlan::EVENT_FLIP_UPDATED, this, &BlockMap::onFlipUpdated);
    window->addEventListener(DetailPlan::EVENT_BEGIN_BUILD, this, &BlockMap::onBeginBuild);
}

// The grid and what stands on it.

int BlockMap::mapWidth() const {
    return _tilesClip->columns();
}

int BlockMap::mapHeight() const {
    return _tilesClip->rows();
}

int BlockMap::longerSide() const {
    return std::max(mapWidth(), mapHeight());
}

void BlockMap::buildEmptyMap(int columns, int rows) {
    _tilesClip->removeAllTiles();
    updateMapTileDimensions(columns, rows);
    // Comes after the new dimensions are set, so that the map is centred by them and not by the
    // old ones.
    centre();
}

// Leaves clearing the tiles and centring the view to buildEmptyMap.
void BlockMap::updateMapTileDimensions(int columns, int rows) {
    _tilesClip->setDimensions(columns, rows);
    _expandTilesClip->layTiles(columns, rows, maxMapSize);
    // The footprint may have been hanging over the old edge.
    onFlipUpdated();
}

void BlockMap::updateBuildings(const Value& records) {
    // Fetched before the update, and the reference keeps this display alive through it. Its id
    // then finds the display that stands for the building now, and the window and the highlight
    // are moved to that one. If the building has gone, the window closes.
    const auto shown = buildingInDetail();
    _buildingsClip->updateBuildings(records);
    if (!shown)
        return;
    const auto window = _detailWindow.lock();
    if (const auto building = _buildingsClip->buildingById(shown->id())) {
        window->buildingDetail()->setBuilding(building);
        setBuildingTargeted(building);
    } else {
        window->hide();
    }
}

// A spinner would have the whole town drawn again at each of its steps, so until the last has gone only the tiles are
// kept.
void BlockMap::updateCaching() {
    const bool loading = _buildingsClip->isLoading();
    _town->setCacheAsBitmap(!loading);
    _tilesClip->setCacheAsBitmap(loading);
}

// Modes.

void BlockMap::setBuildingTargeted(const Ref<BuildingDisplay>& building) {
    _buildingTargeted = building;
    _buildingsClip->highlight(building);
}

void BlockMap::setBuildingToConstruct(const std::optional<PlanData>& plan) {
    _buildingToConstruct = plan;
    updateLayers();
    if (!plan)
        return _hoverIndicator->removeAllTiles();
    // The plan's size is that of the unflipped footprint, so it is set first and the window's
    // current flip is applied after it.
    _hoverIndicator->setDimensions(Footprint::cellsFrom(plan->width), Footprint::cellsFrom(plan->height));
    onFlipUpdated();
}

void BlockMap::setIsVisiting(bool visiting) {
    _isVisiting = visiting;
    _buildingsClip->setIsVisiting(visiting);
    updateLayers();
}

// Derives the layers' state from the two modes together, so each setter stores its mode first and
// then calls this. Setting visibility in the setters would let leaving one mode show what the
// other still hides: the badges need both to be off.
void BlockMap::updateLayers() {
    _tilesClip->setShowBuild(isPlacing());
    _expandTilesClip->setVisible(!_isVisiting);
    _buildingsClip->setVisible(!isPlacing());
    _tooltipsClip->setVisible(!isPlacing() && !_isVisiting);
}

void BlockMap::setSuspend(bool suspend) {
    MapViewport::setSuspend(suspend);
    _buildingsClip->setSuspend(suspend);
}

void BlockMap::onZoomed() {
    _tooltipsClip->setZoomScale(scaleX());
}

// Taps.

Cell BlockMap::cellUnderPointer() const {
    return BlockGeometry::getCoordByPoint(pointerPosition());
}

bool BlockMap::canPan() const {
    // While placing, the map stays still when the pointer is over the footprint; anywhere else it
    // can be panned.
    return !isPlacing() || !_hoverIndicator->footprint().contains(cellUnderPointer());
}

void BlockMap::onTap(const EventDispatcher& target) {
    // Taps on other targets, such as a badge or an expand tile, are left to those objects' own
    // listeners.
    if (&target != _tilesClip.get())
        return;
    if (isPlacing())
        _hoverIndicator->updateTargetCoord(cellUnderPointer(), _hoverIndicator->flipped());
    else if (const auto building = _tilesClip->occupantOf(cellUnderPointer()); building && !_isVisiting)
        toggleDetail(building);
}

Ref<BuildingDisplay> BlockMap::buildingInDetail() const {
    const auto window = _detailWindow.lock();
    // Null when the window has gone, has no building detail, or that detail holds no building.
    return window && window->buildingDetail() ? window->buildingDetail()->building() : nullptr;
}

void BlockMap::toggleDetail(const Ref<BuildingDisplay>& building) {
    const auto shown = buildingInDetail();
    // Compared by id, so a different display object for the same building still counts as open.
    const bool isOpen = shown && shown->id() == building->id();
    // Only asks: the window and the highlight stay as they are until a listener acts.
    dispatchEvent(
        BuildingEvent(isOpen ? BuildingEvent::EVENT_TOOLTIP_CLOSE : BuildingEvent::EVENT_TOOLTIP_OPEN, building));
}

// A badge moves with the map, so a drag that began on it also ends on it.
void BlockMap::onCollectClicked(const BuildingEvent& event) {
    // The badge made itself inactive before it raised the event. After a drag nothing is
    // collected, so it has to be switched on again or it would take no more taps.
    if (hasDragged())
        event.building->collectTooltip()->setActive(true);
    else
        dispatchEvent(BuildingEvent(BuildingEvent::EVENT_COLLECT_CLICKED, event.buildingData));
}

void BlockMap::onExpandClicked(const BuildingEvent& event) {
    // The event is raised anew as a copy, which keeps its expandDirection.
    if (!hasDragged())
        dispatchEvent(BuildingEvent(event));
}

void BlockMap::onFlipUpdated() {
    // Also reached when the grid's size changes, at which time no plan need be open; then the
    // footprint is left alone.
    if (const auto window = _detailWindow.lock(); window && window->planDetail())
        _hoverIndicator->updateTargetFlipped(window->planDetail()->flipped());
}

// A red footprint is sent all the same: the server decides, and says why not.
void BlockMap::onBeginBuild() {
    // Relies on the plan detail being there, as its own event leads here. The plan comes from the
    // window, while the place and the flip come from the hover indicator, so the request matches
    // the footprint on the map.
    PlanEvent event(PlanEvent::EVENT_BUILD, _detailWindow.lock()->planDetail()->data());
    event.x = _hoverIndicator->footprint().origin.x;
    event.y = _hoverIndicator->footprint().origin.y;
    event.flipped = _hoverIndicator->flipped() ? 1 : 0;
    dispatchEvent(event);
}

} // namespace corvane
