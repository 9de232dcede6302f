#include "game/mobile/panels/CVPanelPlaces.h"

#include "game/surgeon/CVSubPanelSurgeon.h"

namespace corvane {

void CVPanelPlaces::construct() {
    CVPanel::construct();
    setSubPanels({
        // TRAVEL, JAIL, HOSPITAL

        // BLOCK

        createSubPanel<CVSubPanelSurgeon>(),
    });
}

} // namespace corvane
