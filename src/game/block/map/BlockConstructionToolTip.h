#pragma once

#include "game/block/data/BuildingData.h"
#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class TextField;

/// The countdown over a building site, with its button BUILD NOW. The origin is the tip at its foot.
/// Raises BuildingEvent::EVENT_HURRY_CLICKED, and EVENT_BUILDING_COMPLETE once.
class BlockConstructionToolTip : public Sprite {
public:
    /// Starts the countdown.
    void setTargetBuildingData(const BuildingData& record);
    void kill() { _constructionTimer.stop(); }

protected:
    void construct() override;

private:
    static constexpr double TICK = 1000;

    void evaluate();
    void onHurry();

    BuildingData _targetBuildingData;
    Ref<TextField> _txtTimeLeft;
    Timer _constructionTimer{TICK};
    int _timeSinceComplete = 0;
};

} // namespace corvane
