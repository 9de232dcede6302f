#pragma once

#include "game/block/map/BlockGeometry.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

#include <map>

namespace corvane {

class BadgeLayer;
class BuildingDisplay;
class ImageLoader;
class TileLayer;

/// Keeps a display for each building record: on its cells, and in the order of drawing. It takes no touches, and
/// raises the requests of the buildings' badges again.
class BuildingLayer : public Sprite {
public:
    static constexpr EventType<> EVENT_BUILDING_LOADED{"buildingLoaded"};
    static constexpr EventType<> EVENT_ALL_BUILDINGS_LOADED{"allBuildingsLoaded"};
    /// isLoading() may have another answer.
    static constexpr EventType<> EVENT_LOADING_CHANGED{"loadingChanged"};

    BuildingLayer(Ref<ImageLoader> imageLoader, const Ref<TileLayer>& tiles, const Ref<BadgeLayer>& badges)
        : _imageLoader(std::move(imageLoader)), _tiles(tiles), _badges(badges) {}

    /// Makes every display anew.
    void setBuildings(const Value& records);
    /// Keeps the displays that the records still name.
    void updateBuildings(const Value& records);
    void removeAllBuildings();

    Ref<BuildingDisplay> buildingById(int id) const;
    bool hasResourcesToGather() const { return _hasResourcesToGather; }
    /// Of those that setBuildings() made.
    int buildingsToLoad() const { return _buildingsToLoad; }
    /// Whether some building shows its spinner.
    bool isLoading() const;

    /// Dims all the others. None dims none.
    void highlight(const Ref<BuildingDisplay>& target);
    void showItemGathered(int buildingId, const Value& item);
    /// There is nothing to collect on somebody else's block.
    void setIsVisiting(bool visiting) { _isVisiting = visiting; }
    void setSuspend(bool suspend);

protected:
    void construct() override;

private:
    struct Entry {
        Ref<BuildingDisplay> display;
        Footprint marked;
    };

    BuildingData readRecord(const Value& record) const;
    void addBuilding(const BuildingData& record);
    void removeBuilding(int id);
    void onBuildingLoaded(const Event& event);
    void sortBuildings();

    const Ref<ImageLoader> _imageLoader;
    const Weak<TileLayer> _tiles;
    const Weak<BadgeLayer> _badges;
    std::map<int, Entry> _buildingsById;
    int _buildingsToLoad = 0;
    bool _hasResourcesToGather = false;
    bool _isVisiting = false;
};

} // namespace corvane
