/*
 * Builds the three tabs of this panel, Explore, Crimes and Gym, in that order, once the base has
 * been constructed; the rest is inherited.
 */
#include "game/mobile/panels/CVPanelActions.h"

#include "game/mobile/panels/CVSubPanelCrimes.h"
#include "game/mobile/panels/CVSubPanelExplore.h"
#include "game/mobile/panels/CVSubPanelGym.h"

namespace corvane {

void CVPanelActions::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelExplore>(),
        createSubPanel<CVSubPanelCrimes>(),
        createSubPanel<CVSubPanelGym>(),
    });
}

} // namespace corvane
