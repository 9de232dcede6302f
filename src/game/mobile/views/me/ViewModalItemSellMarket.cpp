/*
 * Lists a chosen number of units at a price per unit. setItemData takes the stock from amount
 * where quantity is lacking, proposes a price and starts at one unit. The inherited onFieldUpdate
 * cuts the number to the stock, and submit sends type, id, quantity and unit price.
 */
#include "game/mobile/views/me/ViewModalItemSellMarket.h"

#include "framework/utils/Utils.h"
#include "game/mobile/data/Amounts.h"
#include "game/shared/Texts.h"
#include "platform/display/TextField.h"

namespace corvane {

void ViewModalItemSellMarket::viewInitialized() {
    QuantityForm::viewInitialized();
    setUp("ViewModalItemSellMarket");
    addQuantityField();
    _txtPrice = addField("txtPrice");
    createButton("btnSell", "MARKET");
}

void ViewModalItemSellMarket::setItemData(const Value& item, const Ref<UserObject>& /*seller*/,
                                          const Ref<ImageLoader>& loader) {
    // QuantityForm reads the stock from quantity, so a record with only an amount, say 12, gets a
    // quantity of 12 before resetQuantity cuts against it. The value is set on the item passed in.
    if (!item["quantity"].truthy() && item["amount"].truthy())
        item.set("quantity", item["amount"]);
    setItem(item, loader, "Listing " + item["name"].toText() + " on the Open Market...");
    _txtPrice->setText(item["sell"].truthy() ? item["sell"].toText() : "0");
    resetQuantity(youHaveText());
}

void ViewModalItemSellMarket::onShow() {
    QuantityForm::onShow();
    focusAndSelect(txtQuantity);
}

bool ViewModalItemSellMarket::isValidFields() const {
    return QuantityForm::isValidFields() && isValidAmount(price());
}

void ViewModalItemSellMarket::submit() {
    const std::string goods = Utils::formatCommas(quantity()) + " " + itemData["name"].toText();
    send("Listing " + goods + " for " + cashText(price()) + " each...",
         {itemData["type"], itemData["id"], quantity(), price()});
}

} // namespace corvane
