#include "game/mobile/panels/CVPanelMe.h"

namespace corvane {

void CVPanelMe::construct() {
    CVPanel::construct();
    setSubPanels({
        // BANK, INVENTORY

        // EDUCATION, JOBS
    });
}

} // namespace corvane
