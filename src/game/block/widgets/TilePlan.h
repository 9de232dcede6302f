/*
 * A button that keeps the whole plan it shows, so that its event can carry it.
 */
#pragma once

#include "framework/mobile/ui/TapButton.h"
#include "game/block/data/PlanData.h"

namespace corvane {

class ImageLoader;

/// The picture of a plan. A tap raises PlanEvent::EVENT_SHOW_PLAN_DETAIL.
class TilePlan : public TapButton {
public:
    explicit TilePlan(Ref<ImageLoader> imageLoader) : _imageLoader(std::move(imageLoader)) {}

    void setData(const Value& record);
    const PlanData& buildingData() const { return _buildingData; }

protected:
    void construct() override;

private:
    void askForDetail();

    const Ref<ImageLoader> _imageLoader;
    // Holds default values until setData, which PlansPanel does not call on the tile it measures.
    PlanData _buildingData;
};

} // namespace corvane
