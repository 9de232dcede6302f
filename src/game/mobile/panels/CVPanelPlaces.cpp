#include "game/mobile/panels/CVPanelPlaces.h"

namespace corvane {

void CVPanelPlaces::construct() {
    CVPanel::construct();
    setSubPanels({
        // TRAVEL, JAIL, HOSPITAL

        // BLOCK

        // SURGEON
    });
}

} // namespace corvane
