/*
 * Builds the shop panel as a container of four sub-panels, one for each store. The base
 * construct() runs first, then the stores are created and handed over in one list.
 */
#include "game/mobile/panels/shop/CVPanelShop.h"

#include "game/mobile/panels/shop/CVSubPanelGeneralMarket.h"
#include "game/mobile/panels/shop/CVSubPanelOpenMarket.h"
#include "game/mobile/panels/shop/CVSubPanelProperties.h"
#include "game/mobile/panels/shop/CVSubPanelTheDon.h"

namespace corvane {

void CVPanelShop::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelTheDon>(),
        createSubPanel<CVSubPanelGeneralMarket>(),
        createSubPanel<CVSubPanelOpenMarket>(),
        createSubPanel<CVSubPanelProperties>(),
    });
}

} // namespace corvane
