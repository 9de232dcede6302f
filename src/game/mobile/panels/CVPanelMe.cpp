/*
 * Builds the tabs for the player's own affairs, Bank, Inventory, Education and Jobs, in that
 * order, once the base has been constructed; the rest is inherited.
 */
#include "game/mobile/panels/CVPanelMe.h"

#include "game/mobile/panels/CVSubPanelBank.h"
#include "game/mobile/panels/CVSubPanelEducation.h"
#include "game/mobile/panels/CVSubPanelInventory.h"
#include "game/mobile/panels/CVSubPanelJobs.h"

namespace corvane {

void CVPanelMe::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelBank>(),
        createSubPanel<CVSubPanelInventory>(),
        createSubPanel<CVSubPanelEducation>(),
        createSubPanel<CVSubPanelJobs>(),
    });
}

} // namespace corvane
