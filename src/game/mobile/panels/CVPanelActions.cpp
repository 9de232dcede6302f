#include "game/mobile/panels/CVPanelActions.h"

namespace corvane {

void CVPanelActions::construct() {
    CVPanel::construct();
    setSubPanels({
        // EXPLORE, CRIMES, GYM
    });
}

} // namespace corvane
