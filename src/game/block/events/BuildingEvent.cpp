/*
 * Fills an event from a building's display, or with an empty record when the display is null.
 */
#include "game/block/events/BuildingEvent.h"

#include "game/block/map/BuildingDisplay.h"

namespace corvane {

BuildingEvent::BuildingEvent(EventType<BuildingEvent> type, Ref<BuildingDisplay> display)
    : Event(type), building(std::move(display)), buildingData(building ? building->buildingData() : BuildingData()) {}

} // namespace corvane
