/*
 * Fills one row of a gang list from the gang's record. construct() loads the art and makes the row
 * a single button; init() then keeps the record for gangData() and writes the name, respect,
 * members and treasury, each fitted to its own width.
 */
#include "game/mobile/views/players/GangDisplayObject.h"

#include "framework/utils/Utils.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"

namespace corvane {
namespace {

constexpr double NAME_WIDTH = 354;
constexpr double NAME_SIZE = 24;
constexpr double RESPECT_WIDTH = 118;
constexpr double MEMBERS_WIDTH = 96;
constexpr double CASH_WIDTH = 84;
constexpr double FIGURE_SIZE = 17;
constexpr double MOST_CASH_IN_FULL = 9999;

// Cash of 9999 is still written in full, while 10000 takes the short form to suit the narrow
// field.
std::string treasuryText(const Value& cash) {
    return cash.toNumber() > MOST_CASH_IN_FULL ? shortCashText(cash) : cashText(cash);
}

} // namespace

void GangDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("GangDisplayObject");
    // A touch on a text field has to count for the row itself, not for the field.
    setMouseChildren(false);
    setButtonMode(true);
    setCacheAsBitmap(true);
}

void GangDisplayObject::init(const Value& gangData) {
    _gangData = gangData;
    const auto counted = [&](std::string_view key, const char* unit) {
        return Utils::formatCommas(gangData[key]) + unit;
    };
    setFittedText(child<TextField>("txtName"), gangData["name"].toText(), NAME_WIDTH, NAME_SIZE);
    setFittedText(child<TextField>("txtRespect"), counted("respect", " Respect"), RESPECT_WIDTH, FIGURE_SIZE);
    setFittedText(child<TextField>("txtMembers"), counted("members", " Members"), MEMBERS_WIDTH, FIGURE_SIZE);
    setFittedText(child<TextField>("txtCash"), treasuryText(gangData["cash"]), CASH_WIDTH, FIGURE_SIZE);
}

} // namespace corvane
