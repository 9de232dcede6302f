/*
 * Collects a price and a duration for one property and sends them as a rent listing.
 * viewInitialized creates both fields, setItemData then fills them for the property, and onShow
 * puts the focus on the price. submit reads the amounts back from the fields.
 */
#include "game/mobile/views/me/ViewModalItemRent.h"

#include "game/mobile/data/Amounts.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double LABEL_SIZE = 40;
constexpr int PROPERTIES_PER_OFFER = 1;

} // namespace

void ViewModalItemRent::viewInitialized() {
    ItemForm::viewInitialized();
    setUp("ViewModalItemRent");
    _txtPrice = addField("txtPrice");
    _txtDuration = addDigitsField("txtDuration");
    createButton("btnSell", "CREATE LISTING", LABEL_SIZE);
}

void ViewModalItemRent::setItemData(const Value& property, const Ref<UserObject>& /*owner*/,
                                    const Ref<ImageLoader>& loader) {
    setItem(property, loader, "Listing " + property["name"].toText() + " for rent...");
    _txtDuration->setText("7");
    _txtPrice->setText("0");
    // Judges the form again now that both fields hold the defaults instead of the values of an
    // earlier property.
    onFieldUpdate();
}

void ViewModalItemRent::onShow() {
    ItemForm::onShow();
    focusAndSelect(_txtPrice);
}

bool ViewModalItemRent::isValidFields() const {
    return isValidAmount(amountIn(_txtPrice)) && isValidAmount(amountIn(_txtDuration));
}

void ViewModalItemRent::submit() {
    // The order of the arguments is part of the call: id, number of properties, price, duration.
    send("Creating listing for " + itemData["name"].toText() + "...",
         {itemData["id"], PROPERTIES_PER_OFFER, amountIn(_txtPrice), amountIn(_txtDuration)});
}

} // namespace corvane
