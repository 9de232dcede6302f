#include "game/mobile/panels/CVPanelPlaces.h"

#include "game/block/CVSubPanelBlock.h"
#include "game/surgeon/CVSubPanelSurgeon.h"

namespace corvane {

void CVPanelPlaces::construct() {
    CVPanel::construct();
    setSubPanels({
        // TRAVEL, JAIL, HOSPITAL

        createSubPanel<CVSubPanelBlock>(),

        createSubPanel<CVSubPanelSurgeon>(),
    });
}

} // namespace corvane
