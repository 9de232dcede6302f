/*
 * Loads The Don's goods and sells them. All three tabs send the same request and take the list
 * under their own listKey from the reply; an empty one gives a text built from that key, such as
 * "has no weapons for sale". The base handles the purchase reply.
 */
#include "game/mobile/panels/shop/CVSubPanelTheDon.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/panels/shop/StoreOrder.h"
#include "game/mobile/views/shop/ShopItemDisplayObjectDon.h"

namespace corvane {

void CVSubPanelTheDon::construct() {
    CVPanel::construct();
    panelName = "THE DON";
    setSubPanels({
        createSubPanel<CVSubPanelMarketDonItems>(),
        createSubPanel<CVSubPanelMarketDonWeapons>(),
        createSubPanel<CVSubPanelMarketDonArmor>(),
    });
}

void DonTab::getMarketItems() {
    CVSubPanelMarketGeneric::getMarketItems();
    callWithLoading("Loading The Don...", "Mobile.getDonItems", sessionID());
}

void DonTab::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelMarketGeneric::amfUpdate(reply);
    if (reply.methodCalled != "getDonItems")
        return;
    const Value goods = reply.params["don"][category.listKey];
    if (goods.size() > 0)
        layoutItems(store_order::donGoods(goods));
    else
        showEmptyList("The Don currently\nhas no " + std::string(category.listKey) + " for sale");
}

Ref<ShopItemDisplayObject> DonTab::createTile(const Value& record) {
    auto tile = create<ShopItemDisplayObjectDon>();
    // No user id is passed, unlike in the base's createTile().
    tile->init(record, imageLoader);
    return tile;
}

void DonTab::onItemPurchase(const ShopItemDisplayObject& tile) {
    makeAPICall("Mobile.buyDonItem", sessionID(), tile.itemType, tile.itemID);
    // The log has its own word for the goods: the items tab sends "usable" to the server and logs
    // "item".
    const Value::Members sale{
        {"type", _analyticsType}, {"name", tile.itemName}, {"id", tile.itemID}, {"price", tile.cost}};
    logAnalyticEvent("Bought from Don", Value::record(sale));
}

} // namespace corvane
