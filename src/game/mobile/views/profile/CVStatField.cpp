/*
 * Draws one table row: a filled background, a label with a colon, and a value, both texts fitted
 * to their columns.
 */
#include "game/mobile/views/profile/CVStatField.h"

#include "game/shared/FittedText.h"

namespace corvane {
namespace {

constexpr Rect BACKGROUND{0, 0, 243, 26};
constexpr double LABEL_WIDTH = 93;
constexpr double VALUE_WIDTH = 142;
constexpr double TEXT_SIZE = 16;

} // namespace

void CVStatField::init(std::string_view fieldName, std::string_view value, Color bgColor) {
    loadSymbol("CVStatField");
    // Clearing first keeps a repeated init() from piling up backgrounds.
    graphics().clear();
    graphics().drawRect(BACKGROUND, {.color = bgColor});
    setFittedText(child<TextField>("txtField"), std::string(fieldName) + ": ", LABEL_WIDTH, TEXT_SIZE);
    setFittedText(child<TextField>("txtValue"), value, VALUE_WIDTH, TEXT_SIZE);
}

} // namespace corvane
