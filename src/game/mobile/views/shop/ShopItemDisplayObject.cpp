/*
 * Builds a store tile with one button and fills it from a record. The steps of init lean on each
 * other: the record and quantity are stored first, then cost and listingInfo, and only then can
 * the price and the description be written.
 */
#include "game/mobile/views/shop/ShopItemDisplayObject.h"

#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/ItemRecord.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Rect BUTTON_BOX{15, 165, 125, 47};
constexpr double PRICE_RIGHT_LIMIT = 144;
constexpr double PRICE_PADDING = 5;
constexpr Color QUANTITY_COLOR = 0x97D6AD;

} // namespace

void ShopItemDisplayObject::construct() {
    loadSymbol("ShopItemDisplayObject");
    ItemTile::construct();
    // Virtual, and called from here rather than from a constructor, so a subclass's version runs.
    createButtons();
}

void ShopItemDisplayObject::createButtons() {
    setButton("BlueButton", BUTTON_BOX, "BUY", EVENT_PURCHASE);
}

void ShopItemDisplayObject::setButton(std::string_view skin, const Rect& box, std::string_view label,
                                      EventType<> raises) {
    // Takes the previous button off, so that setCancelText swaps the button instead of adding a
    // second.
    removeChild(_btnBuy);
    _btnBuy = addChild(TabButton::make(skin, box, label, raiser(raises)), "btnBuy");
}

void ShopItemDisplayObject::setUseText(std::string_view label) {
    _btnBuy->setLabel(label);
}

void ShopItemDisplayObject::setCancelText(std::string_view label) {
    setButton("RedButton", BUTTON_BOX, label, EVENT_CANCEL);
}

void ShopItemDisplayObject::init(const Value& record, const Ref<ImageLoader>& loader, double userid) {
    setRecord(record, loader);
    // Replaces the id from setRecord, which looks at "id" alone.
    itemID = item_record::either(record, "id", "itemid").toInt32();
    cost = amountOf(record["buy"]);
    listingInfo = record["listingInfo"];
    showPrice();
    setDescription(description());
    // The truthy check keeps a missing seller from matching the default userid of 0.
    if (const Value seller = listingInfo["userid"]; seller.truthy() && seller.toNumber() == userid)
        setCancelText("CANCEL");
}

std::string ShopItemDisplayObject::description() const {
    // A listing shows its seller's name in place of the item's description.
    if (listingInfo["name"].truthy())
        return listingInfo["name"].toText();
    const Value text = item_record::either(data, "use_text", "description");
    return item_record::withBonuses(text.truthy() ? text.toText() : "", data, Utils::formatCommas);
}

void ShopItemDisplayObject::showPrice() {
    const auto txtPrice = child<TextField>("txtPrice");
    const std::string price = getPriceText();
    setFittedText(txtPrice, price, PRICE_RIGHT_LIMIT - txtPrice->x(), txtPrice->fontSize());
    // In "5x $300" the match is at 2, so just "5x" is coloured. Without a quantity in front there
    // is no match.
    if (const auto quantityEnd = price.find(" $"); quantityEnd != std::string::npos)
        txtPrice->setTextColor(QUANTITY_COLOR, 0, quantityEnd);
    child("priceBG")->setWidth(txtPrice->bounds().right() + PRICE_PADDING);
}

std::string ShopItemDisplayObject::getPriceText() const {
    return (quantity > 0 ? Utils::formatCommas(quantity) + "x " : "") + shortCashText(cost);
}

} // namespace corvane
