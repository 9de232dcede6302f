/*
 * Shrinks a line of text to a width, and abridges it at size 14 where shrinking ends below size
 * 10.
 */
#include "game/shared/FittedText.h"

#include "framework/utils/ManipulateTextField.h"
#include "game/shared/AbridgedText.h"

namespace corvane {
namespace {

constexpr double SMALLEST_SIZE = 10;
constexpr double ABRIDGED_SIZE = 14;

} // namespace

void setFittedText(const Ref<TextField>& field, std::string_view text, double maxWidth, double fontSize) {
    // Taken before the text and font size change the height. A middle of 30 puts a field that ends
    // up 20 high at y 20.
    const double middle = field->y() + field->height() / 2;
    field->setText(text);
    ManipulateTextField::resizeMaxText(*field, maxWidth, fontSize);
    if (field->fontSize() < SMALLEST_SIZE || text.find_first_of("\r\n") != std::string_view::npos) {
        field->setFontSize(ABRIDGED_SIZE);
        setAbridgedText(*field, text, maxWidth);
    }
    field->setY(middle - field->height() / 2);
}

} // namespace corvane
