/*
 * Builds the shop from four sub-panels. Their order here is the order of the tabs, and the first
 * one opens when no saved tab matches.
 */
#include "game/mobile/economy/shop/CVPanelShop.h"

#include "game/mobile/economy/shop/CVSubPanelGeneralMarket.h"
#include "game/mobile/economy/shop/CVSubPanelOpenMarket.h"
#include "game/mobile/economy/shop/CVSubPanelProperties.h"
#include "game/mobile/economy/shop/CVSubPanelTheDon.h"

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
