/*
 * Matches the displays on the map with building records, using the id as the key. setBuildings()
 * starts afresh, while updateBuildings() keeps the displays still named, drops the others and adds
 * newcomers. Both end in sortBuildings(), which restores the order of drawing. Adding and removing
 * a display also marks and clears its cells in the tile layer.
 */
#include "game/block/map/BuildingLayer.h"

#include "framework/utils/DisplayObjectUtils.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/events/Relay.h"
#include "game/block/map/BadgeLayer.h"
#include "game/block/map/BlockCollectToolTip.h"
#include "game/block/map/BuildingCollectPopup.h"
#include "game/block/map/BuildingDisplay.h"
#include "game/block/map/TileLayer.h"
#include "platform/data/Number.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <set>

namespace corvane {
namespace {

constexpr std::string_view PHONE_FOLDER = "mobile/";
constexpr double DIMMED_ALPHA = 0.4;

} // namespace

void BuildingLayer::construct() {
    Sprite::construct();
    setTouchable(false);
}

BuildingData BuildingLayer::readRecord(const Value& record) const {
    BuildingData building(record);
    if (_isVisiting)
        building.current_capacity = 0;
    // "a/b.png" becomes "mobile/a/b.png"; a path that already has the folder is not given it
    // twice.
    if (!text::contains(building.image, "/buildings/") && !building.image.starts_with(PHONE_FOLDER))
        building.image.insert(0, PHONE_FOLDER);
    return building;
}

void BuildingLayer::setBuildings(const Value& records) {
    removeAllBuildings();
    for (const Value& record : records.items()) {
        // Counted before the display is added, because a building site raises BUILDING_LOADED
        // inside addBuilding() and the handler counts down at once.
        ++_buildingsToLoad;
        addBuilding(readRecord(record));
    }
    sortBuildings();
}

void BuildingLayer::updateBuildings(const Value& records) {
    _hasResourcesToGather = false;
    std::set<int> gone;
    // Starts with all known ids. Each record strikes out its own, and what is left has to go.
    for (const auto& [id, entry] : _buildingsById)
        gone.insert(id);
    std::vector<BuildingData> newcomers;
    for (const Value& record : records.items()) {
        BuildingData building = readRecord(record);
        _hasResourcesToGather = _hasResourcesToGather || building.isCollectable();
        gone.erase(toInt32(building.id));
        if (const auto display = buildingById(toInt32(building.id)))
            display->setBuildingData(building);
        else
            newcomers.push_back(std::move(building));
    }
    // Removal comes before the newcomers. The other way round, clearing the cells of a removed
    // building could wipe out the mark of a newcomer on the same ground.
    for (const int id : gone)
        removeBuilding(id);
    std::for_each(newcomers.rbegin(), newcomers.rend(), [this](const auto& building) { addBuilding(building); });
    sortBuildings();
}

void BuildingLayer::addBuilding(const BuildingData& record) {
    const int id = toInt32(record.id);
    // A reply that names an id twice must not leave a display that nothing can remove.
    removeBuilding(id);
    const Footprint footprint = Footprint::of(record);
    const auto display = addChild(create<BuildingDisplay>(_imageLoader, _badges.lock()));
    // The footprint is kept as it was marked, so removal clears those same cells even if a later
    // record has another size.
    _buildingsById[id] = {display, footprint};
    // Listening starts before the record is handed over, or a BUILDING_LOADED raised inside that
    // call would be missed.
    display->addEventListener(BuildingDisplay::BUILDING_LOADED, this, &BuildingLayer::onBuildingLoaded);
    relay(*display, this, BuildingEvent::EVENT_HURRY_CLICKED, BuildingEvent::EVENT_BUILDING_COMPLETE,
          BuildingEvent::EVENT_COLLECT_CLICKED);
    display->setPosition(BlockGeometry::plotOrigin(footprint));
    display->setNewBuildingData(record);
    if (const auto tiles = _tiles.lock())
        tiles->occupy(footprint, display);
}

void BuildingLayer::removeBuilding(int id) {
    // The extracted node holds the display until the method ends, so it outlives its removal from
    // the map and from the children.
    const auto node = _buildingsById.extract(id);
    if (!node)
        return;
    const auto& [display, marked] = node.mapped();
    display->kill();
    display->removeEventListeners(this);
    removeChild(display);
    if (const auto tiles = _tiles.lock())
        tiles->occupy(marked, nullptr);
}

void BuildingLayer::removeAllBuildings() {
    while (!_buildingsById.empty())
        removeBuilding(_buildingsById.begin()->first);
    // Displays that were removed while loading are no longer listened to and would never count
    // themselves down.
    _buildingsToLoad = 0;
}

Ref<BuildingDisplay> BuildingLayer::buildingById(int id) const {
    const auto found = _buildingsById.find(id);
    return found == _buildingsById.end() ? nullptr : found->second.display;
}

void BuildingLayer::onBuildingLoaded(const Event& event) {
    // A display counts once only; it raises BUILDING_LOADED again whenever its picture changes
    // later.
    event.target()->removeEventListener(BuildingDisplay::BUILDING_LOADED, this, &BuildingLayer::onBuildingLoaded);
    --_buildingsToLoad;
    dispatchEvent(EVENT_LOADING_CHANGED);
    dispatchEvent(EVENT_BUILDING_LOADED);
    if (_buildingsToLoad <= 0)
        dispatchEvent(EVENT_ALL_BUILDINGS_LOADED);
}

void BuildingLayer::sortBuildings() {
    std::vector<Ref<BuildingDisplay>> buildings;
    for (const auto& [id, entry] : _buildingsById)
        buildings.push_back(entry.display);
    // Buildings that compare equal stay in order of id, as the map delivers them. Adding a child
    // again moves it to the top, so adding all of them in this order sorts the layer.
    std::ranges::stable_sort(buildings, {}, &BuildingDisplay::comparison);
    // Most replies change nothing, and then the layer's bitmap must survive.
    if (!std::ranges::equal(buildings, children()))
        for (const auto& building : buildings)
            addChild(building);
    // Badges are sorted even when the buildings were in order, since a record can add a badge
    // without moving a building.
    if (const auto badges = _badges.lock())
        DisplayObjectUtils::sortDepthsByXY(*badges);
    dispatchEvent(EVENT_LOADING_CHANGED);
}

bool BuildingLayer::isLoading() const {
    return std::ranges::any_of(_buildingsById, [](const auto& item) { return item.second.display->isLoading(); });
}

void BuildingLayer::highlight(const Ref<BuildingDisplay>& target) {
    for (const auto& building : children())
        building->setAlpha(!target || building == target ? 1 : DIMMED_ALPHA);
}

void BuildingLayer::showItemGathered(int buildingId, const Value& item) {
    const auto building = buildingById(buildingId);
    // The collect badge gives the starting point even when it is not on show, because
    // positionTooltips() moves it regardless. An id without a display shows nothing.
    if (const auto badges = _badges.lock(); badges && building)
        badges->add(create<BuildingCollectPopup>(item, _imageLoader, building->collectTooltip()->bounds().topLeft()));
}

void BuildingLayer::setSuspend(bool suspend) {
    for (const auto& [id, entry] : _buildingsById)
        entry.display->setSuspend(suspend);
}

} // namespace corvane
