#pragma once

#include "game/block/data/PlanData.h"
#include "platform/events/Event.h"

namespace corvane {

/// A request about a plan.
class PlanEvent : public Event {
public:
    static constexpr EventType<PlanEvent> EVENT_SHOW_PLAN_DETAIL{"eventShowPlanDetail"};
    static constexpr EventType<PlanEvent> EVENT_BUILD{"eventBuild"};

    explicit PlanEvent(EventType<PlanEvent> type, PlanData plan = PlanData())
        : Event(type), building(std::move(plan)) {}

    PlanData building;
    // Where to build: the cell of the footprint's origin, and 1 for mirrored.
    int x = 0;
    int y = 0;
    int flipped = 0;
};

} // namespace corvane
