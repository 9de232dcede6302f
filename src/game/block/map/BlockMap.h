#pragma once

#include "game/block/data/PlanData.h"
#include "game/block/map/BlockGeometry.h"
#include "game/block/map/MapViewport.h"

#include <optional>

namespace corvane {

class BadgeLayer;
class BlockDetailWindow;
class BuildingDisplay;
class BuildingEvent;
class BuildingLayer;
class ExpandLayer;
class HoverIndicator;
class ImageLoader;
class TileLayer;
class Value;

/// The isometric map of a block. It stacks the layers and turns taps on them into requests: the BuildingEvents that
/// open or close a detail, hurry, collect, expand or report a finished countdown, and PlanEvent::EVENT_BUILD.
class BlockMap : public MapViewport {
public:
    BlockMap(const Rect& mapBounds, Ref<ImageLoader> imageLoader, const Ref<BlockDetailWindow>& detailWindow)
        : MapViewport(mapBounds), _imageLoader(std::move(imageLoader)), _detailWindow(detailWindow) {}

    int mapWidth() const;
    int mapHeight() const;
    /// A new grid, centred.
    void buildEmptyMap(int columns, int rows);
    void updateMapTileDimensions(int columns, int rows);

    TileLayer& tiles() const { return *_tilesClip; }
    BuildingLayer& buildings() const { return *_buildingsClip; }
    /// Also brings the open detail up to date, or closes it when its building is gone.
    void updateBuildings(const Value& records);

    /// The building whose detail is open; all others are dimmed.
    Ref<BuildingDisplay> buildingTargeted() const { return _buildingTargeted.lock(); }
    void setBuildingTargeted(const Ref<BuildingDisplay>& building);

    const std::optional<PlanData>& buildingToConstruct() const { return _buildingToConstruct; }
    /// Starts placing that plan, which the detail window must be showing. None ends it.
    void setBuildingToConstruct(const std::optional<PlanData>& plan);

    /// Somebody else's block has no badges, details or expansions.
    bool isVisiting() const { return _isVisiting; }
    void setIsVisiting(bool visiting);
    void setSuspend(bool suspend) override;

    /// The most rows or columns that the block can have. It counts from the next change of size on.
    int maxMapSize = 0;

protected:
    void construct() override;
    int longerSide() const override;
    void onZoomed() override;
    bool canPan() const override;
    void onTap(const EventDispatcher& target) override;

private:
    bool isPlacing() const { return _buildingToConstruct.has_value(); }
    void listen();
    void updateLayers();
    void updateCaching();
    Cell cellUnderPointer() const;
    Ref<BuildingDisplay> buildingInDetail() const;
    void toggleDetail(const Ref<BuildingDisplay>& building);
    void onCollectClicked(const BuildingEvent& event);
    void onExpandClicked(const BuildingEvent& event);
    void onFlipUpdated();
    void onBeginBuild();

    const Ref<ImageLoader> _imageLoader;
    const Weak<BlockDetailWindow> _detailWindow;
    Ref<ExpandLayer> _expandTilesClip;
    /// The tiles and the buildings, which seldom change and so share one bitmap.
    Ref<Sprite> _town;
    Ref<TileLayer> _tilesClip;
    Ref<BuildingLayer> _buildingsClip;
    Ref<BadgeLayer> _tooltipsClip;
    Ref<HoverIndicator> _hoverIndicator;
    Weak<BuildingDisplay> _buildingTargeted;
    std::optional<PlanData> _buildingToConstruct;
    bool _isVisiting = false;
};

} // namespace corvane
