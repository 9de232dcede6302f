/*
 * Keeps the quantity that a player types within the stock in itemData, and builds the texts that
 * depend on it. A derived form calls addQuantityField once its art is set up, then setItem and
 * resetQuantity for each item. onFieldUpdate cuts the number, and a derived override can add texts
 * of its own.
 */
#include "game/mobile/views/me/QuantityForm.h"

#include "framework/utils/Utils.h"
#include "game/mobile/data/Amounts.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"

namespace corvane {
namespace {

constexpr double LINE_WIDTH = 240;
constexpr double LINE_SIZE = 16;
constexpr double TOTAL_SIZE = 30;

} // namespace

void QuantityForm::addQuantityField() {
    txtQuantity = addDigitsField("txtQuantity");
    _txtYouHave = child<TextField>("txtYouHave");
}

void QuantityForm::resetQuantity(std::string_view stockText) {
    txtQuantity->setText("1");
    setFittedText(_txtYouHave, stockText, LINE_WIDTH, LINE_SIZE);
    // This call is virtual: an override such as the vendor form's runs here and reads itemData, so
    // the item must be set before resetQuantity. It may also rewrite the field, hence selectAll
    // comes after it.
    onFieldUpdate();
    txtQuantity->selectAll();
}

void QuantityForm::showTotal(std::string_view verb, const Value& unitPrice) {
    const std::string what = std::string(verb) + " " + numberToText(quantity()) + " for";
    const std::string total = cashText(amountOf(unitPrice) * quantity());
    setFittedText(child<TextField>("txtSellFor"), what, LINE_WIDTH, LINE_SIZE);
    setFittedText(child<TextField>("txtTotal"), total, LINE_WIDTH, TOTAL_SIZE);
}

// The button is judged after the cut, so that a player who has none cannot send a quantity of 0.
void QuantityForm::onFieldUpdate() {
    const double stock = amountOf(itemData["quantity"]);
    // With a stock of 5, typing 8 turns the field into 5; a stock of 0 turns 1 into 0.
    if (quantity() > stock)
        txtQuantity->setText(numberToText(stock));
    ItemForm::onFieldUpdate();
}

bool QuantityForm::isValidFields() const {
    return isValidAmount(quantity());
}

std::string QuantityForm::youHaveText() const {
    return "(You have " + Utils::formatCommas(amountOf(itemData["quantity"])) + ")";
}

std::string QuantityForm::unitsText(std::string_view name) const {
    return txtQuantity->text() + " " + std::string(name) + (quantity() > 1 ? "s" : "");
}

} // namespace corvane
