/*
 * Fits wrapped text into a height by lowering the font size in steps of 2, and in setWrappedText()
 * by abridging what is still too high.
 */
#include "game/shared/WrappedText.h"

#include "game/shared/AbridgedText.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

constexpr double SIZE_STEP = 2;

double neededHeight(const TextField& field) {
    return field.textHeight() + 2 * TextField::GUTTER;
}

} // namespace

void fitWrappedText(TextField& field, double maxHeight, double fontSize, double smallestSize) {
    field.setAutoSize(TextField::AutoSize::None);
    field.setFontSize(fontSize);
    // The next size is tested before it is set: from 19 with a smallest size of 14, the font goes
    // to 17 and 15 and stops there.
    while (neededHeight(field) > maxHeight && field.fontSize() - SIZE_STEP >= smallestSize)
        field.setFontSize(field.fontSize() - SIZE_STEP);
    field.setHeight(std::min(neededHeight(field), maxHeight));
}

void setWrappedText(TextField& field, std::string_view text) {
    // Read before fitting, because fitWrappedText() overwrites the height and the art's own box
    // would be lost.
    const double room = field.height();
    field.setText(text);
    fitWrappedText(field, room, field.fontSize());
    if (neededHeight(field) > room)
        setAbridgedText(field, text, std::numeric_limits<double>::infinity(), room);
}

} // namespace corvane
