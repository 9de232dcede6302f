/*
 * Asks how many units of a listing to buy, shows the total as the number changes, and sends the
 * purchase. Two shapes of record pass through: an item, whose seller and listing id sit in
 * listingInfo, and a diamond listing, which holds both itself.
 */
#include "game/mobile/views/shop/ViewModalBuyMarket.h"

#include "framework/utils/Utils.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/Amounts.h"

namespace corvane {
namespace {

/// A diamond listing is its own record, and its `name` is the seller's.
bool isDiamonds(const Value& listing) {
    return listing["type"].toText() == "diamond";
}

std::string titleOf(const Value& listing) {
    const std::string name = listing["name"].toText();
    if (isDiamonds(listing))
        return "Buying Diamonds from " + name + "...";
    return "Buying " + name + " from " + listing["listingInfo"]["name"].toText() + "...";
}

} // namespace

void ViewModalBuyMarket::viewInitialized() {
    QuantityForm::viewInitialized();
    setUp("ViewModalItemTotal");
    addQuantityField();
    createButton("btnSell", "BUY");
}

void ViewModalBuyMarket::setListingData(const Value& listing, const Ref<UserObject>& /*buyer*/,
                                        const Ref<ImageLoader>& loader) {
    setItem(listing, loader, titleOf(listing));
    // A quantity of 1200 reads "(1,200 available )".
    resetQuantity("(" + Utils::formatCommas(amountOf(listing["quantity"])) + " available )");
}

void ViewModalBuyMarket::onShow() {
    QuantityForm::onShow();
    focusAndSelect(txtQuantity);
}

void ViewModalBuyMarket::onHide() {
    QuantityForm::onHide();
    _onCloseFunction();
}

void ViewModalBuyMarket::onFieldUpdate() {
    QuantityForm::onFieldUpdate();
    // Runs on each field update, with the listing's price for one unit.
    showTotal("Buy", itemData["buy"]);
}

// Both branches send the id of the listing. For an item that is the one inside listingInfo, not
// the item's own.
void ViewModalBuyMarket::submit() {
    const std::string name = itemData["name"].toText();
    if (isDiamonds(itemData))
        send("Purchasing " + unitsText("Diamond") + " from " + name + "...", {"diamond", itemData["id"], quantity()});
    else
        send("Buying " + unitsText(name) + "...", {itemData["type"], itemData["listingInfo"]["id"], quantity()});
}

// Closing has reloaded the market already, so the message must not do it again.
void ViewModalBuyMarket::closeWith(const Outcome& outcome) {
    hideMe();
    // An outcome without text closes the form with no message.
    if (!outcome.text.empty())
        corvaneApp->showMessageWithCloseFunction(outcome.text, outcome.color);
}

} // namespace corvane
