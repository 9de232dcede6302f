/*
 * Lists what players have on offer. A tab's listKey is both sent with the request and used to find
 * the list in the reply: the weapons tab sends "weapons" and reads the list under that key.
 * layoutMarket() then shows a row for each item, or the listings at once in the diamonds tab.
 */
#include "game/mobile/panels/shop/CVSubPanelOpenMarket.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneShopEvent.h"
#include "game/mobile/views/shop/ShopItemDisplayObject.h"

namespace corvane {

void CVSubPanelOpenMarket::construct() {
    CVPanel::construct();
    panelName = "MARKET";
    setSubPanels({
        createSubPanel<CVSubPanelMarketOpenMarketItems>(),
        createSubPanel<CVSubPanelMarketOpenMarketWeapons>(),
        createSubPanel<CVSubPanelMarketOpenMarketArmor>(),
        createSubPanel<CVSubPanelMarketOpenMarketResources>(),
        createSubPanel<CVSubPanelMarketOpenMarketDiamonds>(),
    });
}

void OpenMarketTab::getMarketItems() {
    CVSubPanelMarketGeneric::getMarketItems();
    callWithLoading("Loading open market...", "Mobile.getMarketItems", sessionID(), category.listKey);
}

void OpenMarketTab::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelMarketGeneric::amfUpdate(reply);
    if (reply.methodCalled != "getMarketItems")
        return;
    const Value list = reply.params["market"][category.listKey];
    if (list.size() > 0)
        layoutMarket(list);
    else
        showEmptyList("There are currently\nno " + std::string(_noun) + " listings on the market");
}

void OpenMarketTab::onItemPurchase(const ShopItemDisplayObject& tile) {
    // Nothing is bought here. The event carries the tile's record to the purchase dialog, along
    // with the reload to run afterwards.
    CorvaneShopEvent event(CorvaneShopEvent::OPEN_DIALOG_MARKET);
    event.itemData = tile.data;
    event.refreshFunction = reloader();
    dispatchEvent(event);
}

} // namespace corvane
