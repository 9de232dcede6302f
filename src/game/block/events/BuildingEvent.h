/*
 * Carries requests about a building from the map's parts to their listeners. One class serves all
 * the types, and the constructor decides what is filled in: a display with its record, a record
 * alone, or neither. Listeners must therefore know which fields the sender of a type sets.
 */
#pragma once

#include "game/block/data/BuildingData.h"
#include "platform/events/Event.h"
#include "platform/events/Object.h"

namespace corvane {

class BuildingDisplay;

/// A request about one building, or about the size of the block.
class BuildingEvent : public Event {
public:
    static constexpr EventType<BuildingEvent> EVENT_TOOLTIP_OPEN{"eventTooltipOpen"};
    static constexpr EventType<BuildingEvent> EVENT_TOOLTIP_CLOSE{"eventTooltipClose"};
    static constexpr EventType<BuildingEvent> EVENT_UPGRADE_CLICKED{"eventUpgradeClicked"};
    static constexpr EventType<BuildingEvent> EVENT_DESTROY_CLICKED{"eventDestroyClicked"};
    static constexpr EventType<BuildingEvent> EVENT_CANCEL_BUILDING_CLICKED{"eventCancelBuildingClicked"};
    static constexpr EventType<BuildingEvent> EVENT_COLLECT_CLICKED{"eventCollectClicked"};
    static constexpr EventType<BuildingEvent> EVENT_EXPAND_CLICKED{"eventExpandClicked"};
    static constexpr EventType<BuildingEvent> EVENT_HURRY_CLICKED{"eventHurryClicked"};
    static constexpr EventType<BuildingEvent> EVENT_BUILDING_COMPLETE{"eventBuildingComplete"};

    static constexpr std::string_view EXPAND_ROW = "Row";
    static constexpr std::string_view EXPAND_COLUMN = "Column";

    using Event::Event;
    /// Carries the display, and the record that it holds now.
    BuildingEvent(EventType<BuildingEvent> type, Ref<BuildingDisplay> display);
    // For senders that hold just a record, such as the construction tooltip; `building` stays
    // null.
    BuildingEvent(EventType<BuildingEvent> type, BuildingData record) : Event(type), buildingData(std::move(record)) {}

    Ref<BuildingDisplay> building;
    // The event's own copy, taken when the event is made.
    BuildingData buildingData;
    // A view that owns no text, so it must refer to characters that outlive the event, as the two
    // constants do.
    std::string_view expandDirection; ///< EXPAND_ROW or EXPAND_COLUMN.
};

} // namespace corvane
