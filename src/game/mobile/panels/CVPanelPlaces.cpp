/*
 * Builds the tabs for the places of the city, Cities, Jail, Hospital, Block and Surgeon, in that
 * order, once the base has been constructed; the rest is inherited from the panel base.
 */
#include "game/mobile/panels/CVPanelPlaces.h"

#include "game/mobile/panels/CVSubPanelBlock.h"
#include "game/mobile/panels/CVSubPanelCities.h"
#include "game/mobile/panels/CVSubPanelHospital.h"
#include "game/mobile/panels/CVSubPanelJail.h"
#include "game/mobile/panels/CVSubPanelSurgeon.h"

namespace corvane {

void CVPanelPlaces::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelCities>(),
        createSubPanel<CVSubPanelJail>(),
        createSubPanel<CVSubPanelHospital>(),
        createSubPanel<CVSubPanelBlock>(),
        createSubPanel<CVSubPanelSurgeon>(),
    });
}

} // namespace corvane
