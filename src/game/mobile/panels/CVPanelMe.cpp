#include "game/mobile/panels/CVPanelMe.h"

#include "game/mobile/economy/bank/CVSubPanelBank.h"
#include "game/mobile/economy/inventory/CVSubPanelInventory.h"

namespace corvane {

void CVPanelMe::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelBank>(), createSubPanel<CVSubPanelInventory>(),

        // EDUCATION, JOBS
    });
}

} // namespace corvane
