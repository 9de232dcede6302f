/*
 * Sells a chosen number of units at the price in the record's sell value. That price only feeds
 * the total on screen; submit sends type, id and quantity without it.
 */
#include "game/mobile/views/me/ViewModalItemSellVendor.h"

namespace corvane {

void ViewModalItemSellVendor::viewInitialized() {
    QuantityForm::viewInitialized();
    setUp("ViewModalItemTotal");
    addQuantityField();
    createButton("btnSell", "SELL");
}

void ViewModalItemSellVendor::setItemData(const Value& item, const Ref<UserObject>& /*seller*/,
                                          const Ref<ImageLoader>& loader) {
    setItem(item, loader, "Selling " + item["name"].toText() + "...");
    resetQuantity(youHaveText());
}

void ViewModalItemSellVendor::onShow() {
    QuantityForm::onShow();
    focusAndSelect(txtQuantity);
}

void ViewModalItemSellVendor::onFieldUpdate() {
    // Cuts the number first, so that the total covers units in stock: with 5 in stock and 8 typed
    // at 25 each, it shows $125.
    QuantityForm::onFieldUpdate();
    showTotal("Sell", itemData["sell"]);
}

void ViewModalItemSellVendor::submit() {
    send("Selling " + unitsText(itemData["name"].toText()) + "...", {itemData["type"], itemData["id"], quantity()});
}

} // namespace corvane
