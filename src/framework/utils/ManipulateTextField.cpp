/*
 * Fits a text field into a width by setting a starting font size and lowering it step by step.
 */
#include "framework/utils/ManipulateTextField.h"

#include "platform/data/Number.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace corvane {
namespace {

constexpr double SMALL_ENOUGH = 5;
constexpr double STEP = 2;

} // namespace

void ManipulateTextField::resizeMaxText(TextField& field, double maxWidth, double defaultSize) {
    if (!std::isfinite(defaultSize))
        return;
    field.setFontSize(wholePart(defaultSize));
    // From 30 the steps reach 6 and then 4, so the last size can lie below SMALL_ENOUGH.
    for (double size = defaultSize; field.width() > maxWidth && size > SMALL_ENOUGH;) {
        size -= STEP;
        field.setFontSize(wholePart(size));
    }
}

} // namespace corvane
