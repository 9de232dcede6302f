/*
 * Runs the realtor's two tabs, one for buying property and one for renting it from players. Both
 * clear themselves through the base, ask for their list with their own call and lay it out from
 * the reply: the first as a plain grid, the second grouped by property. Purchases go out with the
 * id alone, and their replies are handled by the base for buying and by the tab itself for
 * renting.
 */
#include "game/mobile/panels/shop/CVSubPanelProperties.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/shop/ShopItemDisplayObject.h"

namespace corvane {

namespace {

constexpr std::string_view LOADING_TEXT = "Loading properties...";

// Fills a missing name in the record itself, so the later cancelling texts have one too.
const Value& named(const Value& property) {
    if (!property["name"].truthy())
        property.set("name", "I haz no name!");
    return property;
}

} // namespace

void CVSubPanelProperties::construct() {
    CVPanel::construct();
    panelName = "REALTOR";
    setSubPanels({
        createSubPanel<CVSubPanelPropertiesBuy>(),
        createSubPanel<CVSubPanelPropertiesRent>(),
    });
}

void CVSubPanelPropertiesBuy::getMarketItems() {
    CVSubPanelMarketGeneric::getMarketItems();
    callWithLoading(LOADING_TEXT, "Mobile.getProperties", sessionID());
}

void CVSubPanelPropertiesBuy::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelMarketGeneric::amfUpdate(reply);
    // The method is tested first, so showRefusal() runs for this reply alone; the base has already
    // shown a refused purchase.
    if (reply.methodCalled == "getProperties" && !showRefusal(reply))
        layoutItems(reply.params[category.listKey].items());
}

Ref<ShopItemDisplayObject> CVSubPanelPropertiesBuy::createTile(const Value& record) {
    return CVSubPanelMarketGeneric::createTile(named(record));
}

void CVSubPanelPropertiesBuy::onItemPurchase(const ShopItemDisplayObject& tile) {
    callWithLoading("Purchasing some land...", "Mobile.buyProperty", sessionID(), tile.itemID);
}

void CVSubPanelPropertiesRent::getMarketItems() {
    CVSubPanelMarketGeneric::getMarketItems();
    callWithLoading(LOADING_TEXT, "Mobile.getRentalProperties", sessionID());
}

void CVSubPanelPropertiesRent::amfUpdate(const AMFLoaderEvent& reply) {
    CVSubPanelMarketGeneric::amfUpdate(reply);
    if (reply.methodCalled == "getRentalProperties" && !showRefusal(reply))
        layoutProperties(reply.params[category.listKey]);
    else if (reply.methodCalled == "rentProperty")
        showOutcome(reply);
}

// An offer is the player's own by its owner's name here, or by its `userid` in init().
Ref<ShopItemDisplayObject> CVSubPanelPropertiesRent::createTile(const Value& record) {
    auto tile = create<ShopItemDisplayObject>();
    // The button's text depends on the owner and is chosen before init() is given the record.
    if (record["listingInfo"]["name"].toText() == user->userName)
        tile->setCancelText("CANCEL");
    else
        tile->setUseText("RENT");
    tile->init(named(record), imageLoader, user->userID());
    return tile;
}

void CVSubPanelPropertiesRent::onItemPurchase(const ShopItemDisplayObject& tile) {
    // itemID is the offer's id, as layoutProperties() puts it in the record.
    callWithLoading("Renting some land...", "Mobile.rentProperty", sessionID(), tile.itemID);
}

} // namespace corvane
