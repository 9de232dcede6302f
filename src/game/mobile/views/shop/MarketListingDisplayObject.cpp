/*
 * Adapts the store tile to a row of the market by overriding the steps that the base class runs:
 * the button raises SHOW_LISTINGS, and the price step writes two texts of its own.
 */
#include "game/mobile/views/shop/MarketListingDisplayObject.h"

#include "game/mobile/data/Amounts.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Rect BUTTON_BOX{343, 25, 120, 48};
constexpr double NAME_Y = 9;
constexpr double NAME_WIDTH = 210;
constexpr double NAME_SIZE = 20;
constexpr double PRICE_WIDTH = 242;
constexpr double PRICE_SIZE = 20;
constexpr double LISTINGS_WIDTH = 115;
constexpr double LISTINGS_SIZE = 16;

} // namespace

void MarketListingDisplayObject::construct() {
    loadSymbol("MarketListingDisplayObject");
    ShopItemDisplayObject::construct();
}

void MarketListingDisplayObject::createButtons() {
    setButton("BlueButton", BUTTON_BOX, "VIEW", SHOW_LISTINGS);
}

void MarketListingDisplayObject::showName() {
    setFittedText(txtName, itemName, NAME_WIDTH, NAME_SIZE);
    // Fixes the top of the name, where the base tile fixes its bottom edge.
    txtName->setY(NAME_Y);
}

// Reads the record that setRecord has already stored in data. With a num_listings of 3 the second
// text is "3 LISTINGS".
void MarketListingDisplayObject::showPrice() {
    const std::string lowest = "AS LOW AS " + shortCashText(amountOf(data["cheapest"]));
    const std::string listings = data["num_listings"].toText() + " LISTINGS";
    setFittedText(child<TextField>("txtLowestPrice"), lowest, PRICE_WIDTH, PRICE_SIZE);
    setFittedText(child<TextField>("txtListings"), listings, LISTINGS_WIDTH, LISTINGS_SIZE);
}

} // namespace corvane
