#include "game/mobile/panels/CVPanelActions.h"

#include "game/mobile/panels/CVSubPanelCrimes.h"

namespace corvane {

void CVPanelActions::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelCrimes>(),
    });
}

} // namespace corvane
