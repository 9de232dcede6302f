/*
 * Loads and sells the general store's goods. Each tab asks for the whole store with the same call,
 * then lays out just the list under its own listKey; the base class handles the purchase reply.
 */
#include "game/mobile/panels/shop/CVSubPanelGeneralMarket.h"

#include "framework/utils/AMFLoaderEvent.h"

namespace corvane {

void CVSubPanelGeneralMarket::construct() {
    CVPanel::construct();
    panelName = "SHOP";
    setSubPanels({
        createSubPanel<CVSubPanelMarketGeneralStoreItems>(),
        createSubPanel<CVSubPanelMarketGeneralStoreWeapons>(),
        createSubPanel<CVSubPanelMarketGeneralStoreArmor>(),
    });
}

void GeneralStoreTab::getMarketItems() {
    CVSubPanelMarketGeneric::getMarketItems();
    callWithLoading("Loading general store...", "Mobile.getStoreItems", sessionID());
}

void GeneralStoreTab::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelMarketGeneric::amfUpdate(reply);
    if (reply.methodCalled == "getStoreItems")
        layoutItems(reply.params["store"][category.listKey].items());
}

void GeneralStoreTab::onItemPurchase(const ShopItemDisplayObject& tile) {
    // The base sends the call without a loading text, so the tab's own is put up first.
    showLoading(_purchaseText);
    CVSubPanelMarketGeneric::onItemPurchase(tile);
}

} // namespace corvane
