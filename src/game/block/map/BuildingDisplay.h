#pragma once

#include "game/block/data/BuildingData.h"
#include "game/block/map/BlockGeometry.h"
#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class BadgeLayer;
class BitmapData;
class BlockCollectToolTip;
class BlockConstructionToolTip;
class ImageLoader;

/// One building with its streets: its picture, or a building site while the works last. The origin is the top corner
/// of its plot. It owns its two badges, which stand in the badge layer, and raises their requests again.
class BuildingDisplay : public Sprite {
public:
    /// The building site or the picture is up.
    static constexpr EventType<> BUILDING_LOADED{"buildingLoaded"};

    BuildingDisplay(Ref<ImageLoader> imageLoader, const Ref<BadgeLayer>& tooltipsClip)
        : _imageLoader(std::move(imageLoader)), _tooltipsClip(tooltipsClip) {}

    /// The first record. BUILDING_LOADED may be raised inside the call.
    void setNewBuildingData(const BuildingData& record);
    /// A later record. The display stays where it is.
    void setBuildingData(const BuildingData& record);
    const BuildingData& buildingData() const { return _buildingData; }
    int id() const;
    Footprint footprint() const { return Footprint::of(_buildingData); }

    /// The depth of the first cell and its place from left to right: the order of drawing.
    std::pair<double, double> comparison() const;
    bool isLoading() const { return _loadingGraphic != nullptr; }

    /// None unless it is a building site.
    const Ref<BlockConstructionToolTip>& constructionTooltip() const { return _constructionTooltip; }
    const Ref<BlockCollectToolTip>& collectTooltip() const { return _collectTooltip; }

    /// Stops the countdown and the spinner while nobody is looking.
    void setSuspend(bool suspend);
    void kill();

protected:
    void construct() override;
    void onMoved() override { positionTooltips(); }

private:
    static constexpr double SPINNER_TICK = 35;

    void updateCollectTooltip();
    void startConstruction();
    void endConstruction();
    void removeConstructionTooltip();
    void positionTooltips();

    void loadPicture();
    void onPicture(const BitmapData& picture, const std::string& url);
    void showPicture(Ref<DisplayObject> picture);
    void fitPicture(DisplayObject& picture) const;
    void drawRoads();

    void showSpinner();
    void turnSpinner();
    void removeSpinner();

    const Ref<ImageLoader> _imageLoader;
    const Weak<BadgeLayer> _tooltipsClip;
    BuildingData _buildingData;
    Ref<Sprite> _image;
    std::vector<Ref<Sprite>> _roads;
    Ref<Sprite> _loadingGraphic;
    Timer _loadingTimer{SPINNER_TICK};
    Ref<BlockConstructionToolTip> _constructionTooltip;
    Ref<BlockCollectToolTip> _collectTooltip;
};

} // namespace corvane
