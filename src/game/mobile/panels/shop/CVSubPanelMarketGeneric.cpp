/*
 * Runs the life of a store tab: load, lay out, buy, cancel, reload. onShow() calls the virtual
 * getMarketItems(), which clears the tab here and sends the tab's own request in the override. The
 * reply comes back through amfUpdate(), where a tab calls this version first and then hands its
 * list to one of the layouts. The layouts wire the taps on tiles and rows back to this class, and
 * those taps lead to the next call.
 */
#include "game/mobile/panels/shop/CVSubPanelMarketGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/ItemRecord.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/shop/StoreOrder.h"
#include "game/mobile/views/shop/MarketListingDisplayObject.h"

namespace corvane {
namespace {

constexpr double TOP_MARGIN = 10;
constexpr double SPACE_BELOW_RENTALS = 40;
constexpr double RENTALS_NEXT_ROW_X = 0;

} // namespace

CVSubPanelMarketGeneric::CVSubPanelMarketGeneric(const AppInfo& appInfo, int depth, const Category& category)
    : ItemGridPanel(appInfo, depth, TOP_MARGIN), category(category) {
    panelName = category.tabName;
}

void CVSubPanelMarketGeneric::onShow(std::string_view savedHeader) {
    ItemGridPanel::onShow(savedHeader);
    getMarketItems();
}

void CVSubPanelMarketGeneric::getMarketItems() {
    // A reload can start from the listings of one item, so their header goes along with the tiles.
    hideHeader();
    removeItems();
}

// Replies

void CVSubPanelMarketGeneric::amfUpdate(const AMFLoaderEvent& reply) {
    ItemGridPanel::amfUpdate(reply);
    const std::string& method = reply.methodCalled;
    // Methods are compared without the "Mobile." prefix that the calls are sent with. These three
    // leave the list as it is; the next three reload it, since the tile acted on may be gone.
    if (method == "buyStoreItem" || method == "buyProperty" || method == "buyDonItem")
        showOutcome(reply);
    else if (method == "buyMarketItem" || method == "cancelMarketAuction" || method == "cancelLease")
        showOutcome(reply, reloader());
    else if (method == "getMarketItemListings")
        onListingsReply(reply);
}

void CVSubPanelMarketGeneric::showOutcome(const AMFLoaderEvent& reply, Callback afterSuccess) {
    // showRefusal() is true when it has shown an error, and then afterSuccess is dropped, so a
    // refused purchase doesn't reload the tab.
    if (!showRefusal(reply))
        showMessage(reply.params["msg"].toText(), std::move(afterSuccess));
}

void CVSubPanelMarketGeneric::onListingsReply(const AMFLoaderEvent& reply) {
    if (showRefusal(reply))
        return;
    const Value::List entries = reply.params["market"].items();
    // With no entries nothing is laid out, so the loading box is taken down here and the rows stay
    // on show.
    if (entries.empty())
        hideLoading();
    else
        layoutListings(entries.back());
}

// Layouts

Ref<ShopItemDisplayObject> CVSubPanelMarketGeneric::createTile(const Value& record) {
    auto tile = create<ShopItemDisplayObject>();
    tile->init(record, imageLoader, user->userID());
    return tile;
}

void CVSubPanelMarketGeneric::addItem(const Value& record, double nextRowX) {
    // Set before the tile is built from the record. The set goes through a const reference, so the
    // caller's own record changes.
    record.set("type", category.type);
    const auto tile = createTile(record);
    tile->addEventListener(ShopItemDisplayObject::EVENT_PURCHASE, this, &CVSubPanelMarketGeneric::onPurchaseTapped);
    tile->addEventListener(ShopItemDisplayObject::EVENT_CANCEL, this, &CVSubPanelMarketGeneric::onItemCancel);
    placeTile(tile, nextRowX);
}

void CVSubPanelMarketGeneric::layoutItems(const Value::List& records) {
    beginLayout();
    for (const Value& record : records)
        addItem(record);
    endLayout(BOTTOM_MARGIN, true);
}

void CVSubPanelMarketGeneric::showMarketDescriptions(const Value& rows) {
    beginLayout();
    for (const Value& record : store_order::byWillOrName(rows)) {
        record.set("type", category.type);
        const auto row = itemHolder->addChild(create<MarketListingDisplayObject>());
        row->init(record, imageLoader);
        row->addEventListener(MarketListingDisplayObject::SHOW_LISTINGS, this,
                              &CVSubPanelMarketGeneric::onNewListingClicked);
        placeRow(*row);
        items.push_back(row);
    }
    endLayout(BOTTOM_MARGIN, true);
}

void CVSubPanelMarketGeneric::layoutListings(const Value& entry) {
    showHeader("Open Market: " + entry["name"].toText(), {}, {}, reloader());
    Value::List records;
    // Each listing gets the item's id, so three listings of one item make three tiles with one id;
    // what tells them apart is listingInfo.
    for (const Value& listing : entry["listings"].items())
        records.push_back(item_record::forListing(entry, listing, entry["itemid"]));
    layoutItems(records);
}

void CVSubPanelMarketGeneric::layoutDiamonds(const Value& listings) {
    showHeader("Open Market: Diamonds", {}, {}, reloader());
    const Value::List records = store_order::listings(listings, "price");
    for (const Value& listing : records) {
        listing.set("image", item_record::diamondPicture());
        listing.set("buy", item_record::unitPrice(listing));
    }
    layoutItems(records);
}

void CVSubPanelMarketGeneric::layoutProperties(const Value& groups) {
    beginLayout();
    for (const Value& group : store_order::byWillOrName(groups)) {
        addHeader(group["name"].toText());
        // Here the record's id is the offer's and not the property's, because renting and
        // cancelling a lease both name the offer.
        for (const Value& offer : store_order::rentalOffers(item_record::either(group, "listings", "available")))
            addItem(item_record::forListing(group, offer, offer["id"]), RENTALS_NEXT_ROW_X);
    }
    endLayout(SPACE_BELOW_RENTALS, true);
}

// Taps

void CVSubPanelMarketGeneric::onPurchaseTapped(const Event& event) {
    // The listener is fixed, but this call is virtual, so a tab changes how it buys without wiring
    // its tiles again.
    onItemPurchase(tileOf<ShopItemDisplayObject>(event));
}

void CVSubPanelMarketGeneric::onItemPurchase(const ShopItemDisplayObject& tile) {
    makeAPICall("Mobile.buyStoreItem", sessionID(), tile.itemType, tile.itemID);
}

void CVSubPanelMarketGeneric::onNewListingClicked(const Event& event) {
    const auto& row = tileOf<ItemTile>(event);
    callWithLoading("Fetching listings...", "Mobile.getMarketItemListings", sessionID(), row.itemType, row.itemID);
}

void CVSubPanelMarketGeneric::onItemCancel(const Event& event) {
    const auto& tile = tileOf<ItemTile>(event);
    // The record is bound to the callback, not the tile, so the answer can come after the tile is
    // gone.
    showConfirmation("Are you sure you want to cancel the listing for " + tile.itemName + "?",
                     CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                     callback(this, &CVSubPanelMarketGeneric::onItemCancelConfirm, tile.data));
}

void CVSubPanelMarketGeneric::onItemCancelConfirm(const Value& record) {
    showLoading("Cancelling listing for " + record["name"].toText() + "...");
    // A lease goes by the record's own id. Elsewhere that id names the item, so the listing's id
    // comes from listingInfo, with the type beside it.
    if (record["type"].toText() == "property")
        makeAPICall("Mobile.cancelLease", sessionID(), record["id"]);
    else
        makeAPICall("Mobile.cancelMarketAuction", sessionID(), record["type"], record["listingInfo"]["id"]);
}

} // namespace corvane
