/*
 * Writes the player's figures into the text fields of a loaded symbol. The setters cut each value
 * to its whole part, turn it into text and pass it to write, which looks the field up by name.
 */
#include "game/block/widgets/BlockPlayerInfo.h"

#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double AMOUNT_WIDTH = 160;
constexpr double LEVEL_WIDTH = 60;
constexpr double TEXT_SIZE = 20;

} // namespace

void BlockPlayerInfo::construct() {
    Sprite::construct();
    loadSymbol("BlockPlayerInfo");
    setCacheAsBitmap(true);
}

void BlockPlayerInfo::setCash(double cash) {
    write("txtCash", "$" + Utils::formatShortNumber(wholePart(cash)), AMOUNT_WIDTH);
}

void BlockPlayerInfo::setDiamonds(double diamonds) {
    write("txtDiamonds", Utils::formatShortNumber(wholePart(diamonds)), AMOUNT_WIDTH);
}

// Unlike the amounts, the level is not shortened, and it has the narrower field: 60 against 160.
void BlockPlayerInfo::setLevel(double level) {
    write("txtLevel", numberToText(wholePart(level)), LEVEL_WIDTH);
}

void BlockPlayerInfo::write(std::string_view fieldName, const std::string& text, double maxWidth) {
    const auto field = child<TextField>(fieldName);
    field->setText(text);
    // The fit depends on the text, so it is made anew after each change.
    ManipulateTextField::resizeMaxText(field, maxWidth, TEXT_SIZE);
}

} // namespace corvane
