#pragma once

#include "game/block/events/PlanEvent.h"
#include "platform/display/Sprite.h"

namespace corvane {

class BuildingDisplay;
class DetailBuilding;
class DetailPlan;
class ImageLoader;

/// Shows the detail of one plan or one building at a time, and raises that detail's requests again.
class BlockDetailWindow : public Sprite {
public:
    /// Not raised when one detail replaces another.
    static constexpr EventType<PlanEvent> EVENT_HIDE_DETAIL{"eventHideDetail"};

    BlockDetailWindow(Ref<ImageLoader> imageLoader, const Rect& bounds);

    bool active() const { return visible(); }
    void show() { setVisible(true); }
    void hide();

    void showPlan(const PlanData& plan);
    void showBuilding(const Ref<BuildingDisplay>& building);
    const Ref<DetailPlan>& planDetail() const { return _currentPlanDetail; }
    const Ref<DetailBuilding>& buildingDetail() const { return _currentBuildingDetail; }

protected:
    void construct() override;

private:
    void removeDetail();

    const Ref<ImageLoader> _imageLoader;
    Ref<Sprite> _detailHolder;
    Ref<DetailPlan> _currentPlanDetail;
    Ref<DetailBuilding> _currentBuildingDetail;
};

} // namespace corvane
