#include "game/shared/WrappedText.h"

#include "platform/display/TextField.h"

#include <algorithm>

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
    while (neededHeight(field) > maxHeight && field.fontSize() - SIZE_STEP >= smallestSize)
        field.setFontSize(field.fontSize() - SIZE_STEP);
    field.setHeight(std::min(neededHeight(field), maxHeight));
}

void setWrappedText(TextField& field, std::string_view text) {
    field.setText(text);
    fitWrappedText(field, field.height(), field.fontSize());
}

} // namespace corvane
